#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

// Warning and info banners, number and string formatting, and a wall-clock stamp.
class UtilityController : public Singleton<UtilityController> {
public:
    void writeWarning(const std::string& className, const std::string& functionName, const std::string& message);
    void writeInfo(const std::string& a, const std::string& b);
    void writeWarningRemoveBeforeAppstore();
    void debugPoint(const std::string& label, const eng::Point& point);

    std::string intToString(int n, bool separators);
    std::string insertDotsAtEvery1000(const std::string& digits);
    // Out-of-range numbers clamp to the int range.
    int stringToInt(const std::string& text);
    // The same reading (leading blanks, one sign, digits up to the first other character); false
    // when the number does not fit in an int, which then holds the clamped value.
    bool readInt(const std::string& text, int* value);
    std::string concatStrings(const std::string& a, const std::string& b);
    std::string concatStrings(const std::string& a, const std::string& b, const std::string& c);
    std::string concatIntAndString(int n, const std::string& s);
    std::string replace(const std::string& text, const std::string& search, const std::string& replacement);
    void bubbleSort(std::vector<int>* values);
    int getTimeStamp();

private:
    void writeBanner(const std::string& title, const std::string& body);
};
