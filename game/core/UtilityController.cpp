/*
 * Gathers helpers for log banners, number formatting and parsing, string editing and sorting.
 * Warnings and info share one banner layout, and the integer conversions build on
 * insertDotsAtEvery1000 and readInt. The helpers keep no state between calls.
 */
#include "game/core/UtilityController.h"

#include <cctype>
#include <climits>
#include <iostream>

#include "game/platform/AndroidUtility.h"
#include "runtime/system/WallClock.h"

namespace {
const char* const kDashes = "---------------------------------------------------------"; // 57
const char* const kSideDashes = "-------------------------";                              // 25
} // namespace

void UtilityController::writeBanner(const std::string& title, const std::string& body) {
    AndroidUtility* log = AndroidUtility::I();
    log->debugLog("", 0);
    log->debugLog(std::string(kSideDashes) + title + kSideDashes, 0);
    log->debugLog(body, 0);
    log->debugLog(kDashes, 0);
}

// The three parts are joined without separators, so callers bring their own, such as the :: after
// the class name.
void UtilityController::writeWarning(const std::string& className, const std::string& functionName,
                                     const std::string& message) {
    writeBanner("WARNING", className + functionName + message);
}

void UtilityController::writeInfo(const std::string& a, const std::string& b) { writeBanner("INFO", a + b); }

void UtilityController::writeWarningRemoveBeforeAppstore() {
    for (int i = 0; i < 3; ++i)
        AndroidUtility::I()->debugLog(" WARNING----------REMOVE-BEFORE-APPSTORE---------------", 0);
}

void UtilityController::debugPoint(const std::string& label, const eng::Point& point) {
    std::cout << label << point.x << " , " << point.y << std::endl;
}

std::string UtilityController::intToString(int n, bool separators) {
    const std::string digits = std::to_string(n);
    return separators ? insertDotsAtEvery1000(digits) : digits;
}

// Puts a comma wherever the number of digits left is a multiple of 3, with the sign set aside so
// that it isn't counted. For -1234567 the body has 7 digits, so commas go before positions 1 and
// 4, giving -1,234,567. The i > 0 test prevents a leading comma in 123456.
std::string UtilityController::insertDotsAtEvery1000(const std::string& digits) {
    const size_t signLength = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::string out = digits.substr(0, signLength);
    const std::string body = digits.substr(signLength);
    for (size_t i = 0; i < body.size(); ++i) {
        if (i > 0 && (body.size() - i) % 3 == 0) out += ',';
        out += body[i];
    }
    return out;
}

// Drops readInt's verdict: out-of-range text yields the nearest int limit, and text without a
// number yields 0, just like a real 0.
int UtilityController::stringToInt(const std::string& text) {
    int value = 0;
    readInt(text, &value);
    return value;
}

// Reads leading spaces, one optional sign and then digits, stopping at the first other character,
// so 12abc gives 12. The result is false only when the number had to be clamped: 3000000000 stores
// 2147483647 and returns false, while text without digits stores 0 and returns true. The value
// pointer must not be null.
bool UtilityController::readInt(const std::string& text, int* value) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long magnitude = 0;
    // INT_MIN is widened before the negation, as its positive counterpart 2147483648 does not fit
    // an int.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    bool fits = true;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping after each digit keeps the magnitude small enough that the next multiplication
        // by 10 fits a long long, however long the text is.
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) {
            magnitude = limit; // clamp instead of overflowing
            fits = false;
        }
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return fits;
}

std::string UtilityController::concatStrings(const std::string& a, const std::string& b) { return a + b; }

std::string UtilityController::concatStrings(const std::string& a, const std::string& b, const std::string& c) {
    return a + b + c;
}

// Separators are switched on, so 1500 with " m" becomes "1,500 m".
std::string UtilityController::concatIntAndString(int n, const std::string& s) { return intToString(n, true) + s; }

// Replaces the first match only: a-b-c with - changed to + gives a+b-c. An empty search text
// matches at position 0, so the replacement is put in front.
std::string UtilityController::replace(const std::string& text, const std::string& search,
                                       const std::string& replacement) {
    const size_t at = text.find(search);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, search.size(), replacement);
    return out;
}

// Sorts ascending in place. Each pass carries the largest remaining value to the end of its range,
// so the next pass can be one shorter. For 3, 1, 2 the first pass gives 1, 2, 3 and the second
// swaps nothing and stops. Empty and single-element vectors skip the loop.
void UtilityController::bubbleSort(std::vector<int>* values) {
    for (size_t end = values->size(); end > 1; --end) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < end; ++i) {
            if ((*values)[i] > (*values)[i + 1]) {
                std::swap((*values)[i], (*values)[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}

int UtilityController::getTimeStamp() { return static_cast<int>(sys::WallClock::seconds()); }
