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

// What the bytes are when they are plainly not text, else null. The parser stops at the first zero byte and
// would call such a file empty.
const char* binaryKind(const char* data, size_t size) {
    const auto byte = [data](size_t i) { return static_cast<unsigned char>(data[i]); };
    if (size >= 2 && byte(0) == 0x1f && byte(1) == 0x8b) return "the file is gzip-compressed";
    for (size_t i = 0; i < size; ++i)
        if (byte(i) < 0x20 && byte(i) != '\t' && byte(i) != '\n' && byte(i) != '\r') return "the file holds binary data";
    return nullptr;
}

} // namespace

int XmlReader::nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        const Skipped* skipped = nullptr;
        // Every skipped opening begins "<!" or "<?"; most tags open an element.
        const bool markup = i + 1 < text.size() && (text[i + 1] == '!' || text[i + 1] == '?');
        for (const Skipped& s : kSkipped)
            if (markup && text.compare(i, std::strlen(s.opening), s.opening) == 0) {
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
    // No tab size: the parser then keeps no row and column for each node, which nothing here reads.
    doc.SetTabSize(0);
    doc.Parse(text.c_str());
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    if (doc.Error()) {
        const char* binary = binaryKind(data, size);
        *error = std::string("not an XML document: ") + (binary ? binary : doc.ErrorDesc());
        return nullptr;
    }
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root) *error = "no root element";
    return root;
}

} // namespace eng
