#pragma once
#include <string>

// One kind of present: its two texts of two lines, already translated, and its content icon.
class GiftDef {
public:
    GiftDef(std::string string1Line1, std::string string1Line2, std::string string2Line1, std::string string2Line2,
            std::string iconFile)
        : mString1Line1(std::move(string1Line1)), mString1Line2(std::move(string1Line2)),
          mString2Line1(std::move(string2Line1)), mString2Line2(std::move(string2Line2)),
          mIconFile(std::move(iconFile)) {}

    // Shown on the closed present.
    std::string mString1Line1;
    std::string mString1Line2;
    // Shown once it is open.
    std::string mString2Line1;
    std::string mString2Line2;
    std::string mIconFile;
};
