#include "libs/GuiSystem2/XmlResource.h"

#include <algorithm>
#include <vector>

#include "game/core/UtilityController.h"
#include "runtime/engine/Files.h"

namespace {

const size_t kParserSlack = 8;

// Index of the end of the markup that starts at `from`: past the terminator, or the text's end.
size_t skipPast(const std::string& text, size_t from, const char* terminator) {
    const size_t at = text.find(terminator, from);
    return at == std::string::npos ? text.size() : at + std::char_traits<char>::length(terminator);
}

// Index just past the '>' closing the tag that starts at `from`; quoted attribute values may hold '>'.
size_t tagEnd(const std::string& text, size_t from) {
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return text.size();
}

} // namespace

std::string XmlResource::read(const std::string& file) {
    const std::vector<uint8_t> data = eng::Files::get()->readAll(file);
    return std::string(data.begin(), data.end());
}

const TiXmlElement* XmlResource::parse(TiXmlDocument& doc, const char* data, size_t size, const std::string& owner,
                                       const std::string& source) {
    // The parser wants a terminated string, and the engine's buffer has none.
    std::string text = size > 0 ? std::string(data, size) : std::string();
    if (nestingDepth(text) > MaxDepth) {
        UtilityController::I()->writeWarning(owner, "Load", " " + source + " is nested too deeply");
        return nullptr;
    }
    // A UTF-8 lead byte at the very end makes the parser copy and skip up to three bytes past the terminator:
    // give it zeros to read there.
    text.append(kParserSlack, '\0');
    doc.Parse(text.c_str());
    if (doc.Error()) {
        UtilityController::I()->writeWarning(owner, "Load", " could not parse " + source + ": " + doc.ErrorDesc());
        return nullptr;
    }
    return doc.FirstChildElement();
}

bool XmlResource::intAttribute(const TiXmlElement& element, const char* name, int* value) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    *value = UtilityController::I()->stringToInt(text);
    return true;
}

int XmlResource::nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0) {
            i = skipPast(text, i + 4, "-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = skipPast(text, i + 9, "]]>");
        } else if (i + 1 < text.size() && (text[i + 1] == '?' || text[i + 1] == '!')) {
            i = skipPast(text, i + 2, ">");
        } else {
            const bool closing = i + 1 < text.size() && text[i + 1] == '/';
            const size_t end = tagEnd(text, i + 1);
            const bool selfClosing = !closing && end >= 2 && text[end - 1] == '>' && text[end - 2] == '/';
            // A stray end tag outside any element opens nothing and closes nothing.
            if (closing) depth = std::max(0, depth - 1);
            else if (!selfClosing && ++depth > deepest) deepest = depth;
            i = end;
        }
    }
    return deepest;
}
