#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace eng {

// The numbers and strings of a property-list dictionary, by key.
struct PlistDictionary {
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> strings;
};

// Reads the flat plist dictionaries that particle editors export. Keys may come in any order;
// numbers as <real> or <integer>, booleans as 1 and 0; nested values are skipped.
class PlistReader {
public:
    // False, with a warning naming `source`, when the bytes are not a plist dictionary. A key
    // without a value is dropped and a number that is not finite reads as 0, each with a warning.
    static bool read(const char* data, size_t size, const std::string& source, PlistDictionary* out);
    // The file from the resource folder.
    static bool readFile(const std::string& file, PlistDictionary* out);
};

} // namespace eng
