#include "runtime/engine/XmlReader.h"

#include <cstring>

namespace eng {

namespace {

// A UTF-8 lead byte at the very end makes the parser read up to three bytes past the terminator.
const size_t kParserSlack = 8;

// Markup that opens no element, with its terminator.
struct Skipped {
    const char* opening;
    const char* closing;
};
const Skipped kSkipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", ">"}, {"<!", ">"}};

} // namespace

int XmlReader::nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        const Skipped* skipped = nullptr;
        for (const Skipped& s : kSkipped)
            if (text.compare(i, std::strlen(s.opening), s.opening) == 0) {
                skipped = &s;
                break;
            }
        if (skipped) {
            const size_t end = text.find(skipped->closing, i + std::strlen(skipped->opening));
            i = end == std::string::npos ? text.size() : end + std::strlen(skipped->closing);
            continue;
        }
        // Walk to the tag's '>', past quoted attribute values that may hold one.
        size_t j = i + 1;
        for (char quote = 0; j < text.size() && (quote || text[j] != '>'); ++j) {
            if (quote) {
                if (text[j] == quote) quote = 0;
            } else if (text[j] == '"' || text[j] == '\'') {
                quote = text[j];
            }
        }
        const bool closing = i + 1 < text.size() && text[i + 1] == '/';
        const bool selfClosing = !closing && j < text.size() && text[j - 1] == '/';
        if (closing)
            depth = depth > 0 ? depth - 1 : 0;
        else if (!selfClosing && ++depth > deepest)
            deepest = depth;
        i = j;
    }
    return deepest;
}

const TiXmlElement* XmlReader::parse(TiXmlDocument& doc, const char* data, size_t size, std::string* error) {
    std::string text = size > 0 ? std::string(data, size) : std::string();
    if (nestingDepth(text) > MaxDepth) {
        *error = "nested too deeply";
        return nullptr;
    }
    text.append(kParserSlack, '\0');
    // Texts stay as written (values may span lines); the switch is the parser's global, so it is put back.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(false);
    doc.Parse(text.c_str());
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    if (doc.Error()) {
        *error = std::string("not an XML document: ") + doc.ErrorDesc();
        return nullptr;
    }
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root) *error = "no root element";
    return root;
}

} // namespace eng
