/*
 * Turns the XML of a property list into a map of numbers and a map of strings. readFile loads the
 * bytes for read, which finds the dictionary, walks its children as pairs of key and value, and
 * lets readValue sort each value by its tag. A fault within a pair is logged and the walk goes on;
 * only a missing dictionary makes the read fail. The maps are not cleared first, so entries
 * already there stay unless a key of the same kind overwrites them.
 */
#include "runtime/engine/PlistReader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/XmlReader.h"

namespace eng {

namespace {

bool isNamed(const TiXmlElement* e, const char* name) { return e && e->ValueStr() == name; }

// A null root, from XML that did not parse, ends as null here too, because isNamed answers false
// for it.
const TiXmlElement* findDictionary(const TiXmlElement* root) {
    if (isNamed(root, "dict")) return root;
    if (isNamed(root, "plist")) {
        const TiXmlElement* first = root->FirstChildElement();
        if (isNamed(first, "dict")) return first;
    }
    return nullptr;
}

// Warns and answers 0 for text that is no finite number.
double readNumber(const TiXmlElement* value, const std::string& key, const std::string& source) {
    const char* text = value->GetText();
    char* end = nullptr;
    const double number = text ? std::strtod(text, &end) : 0.0;
    bool whole = text && end != text;
    // strtod stops at the first character it cannot use, so the rest must be white space: "12 "
    // gives 12, while "12px" is refused.
    for (const char* c = end; whole && *c; ++c) whole = std::isspace(static_cast<unsigned char>(*c)) != 0;
    if (whole && std::isfinite(number)) return number;
    EngineLog::warn(source + ": the value of \"" + key + "\" is not a finite number; read as 0");
    return 0.0;
}

void readValue(const TiXmlElement* value, const std::string& key, const std::string& source, PlistDictionary* out) {
    const std::string& type = value->ValueStr();
    if (type == "real" || type == "integer") out->numbers[key] = readNumber(value, key, source);
    else if (type == "true" || type == "false") out->numbers[key] = type == "true" ? 1.0 : 0.0;
    else if (type == "string") out->strings[key] = value->GetText() ? value->GetText() : "";
}

} // namespace

bool PlistReader::read(const char* data, size_t size, const std::string& source, PlistDictionary* out) {
    TiXmlDocument doc;
    std::string error;
    const TiXmlElement* dict = findDictionary(XmlReader::parse(doc, data, size, &error));
    if (!dict) {
        EngineLog::warn(source + ": not a property-list dictionary" + (error.empty() ? "" : ": " + error));
        return false;
    }
    for (const TiXmlElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!isNamed(e, "key")) continue; // a value whose key was reported already
        const std::string key = e->GetText() ? e->GetText() : "";
        const TiXmlElement* value = e->NextSiblingElement();
        if (!value || isNamed(value, "key")) {
            EngineLog::warn(source + ": the key \"" + key + "\" has no value");
            continue;
        }
        readValue(value, key, source, out);
        // Skips the value, so that the loop's own step lands on the next key. A key without a
        // value does not get here, and the key after it is still read.
        e = value;
    }
    return true;
}

bool PlistReader::readFile(const std::string& file, PlistDictionary* out) {
    const std::vector<uint8_t> data = Files::get()->readAll(file);
    return read(reinterpret_cast<const char*>(data.data()), data.size(), file, out);
}

} // namespace eng
