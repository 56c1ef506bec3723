/*
 * Plain record for one purchasable pack: the constructor copies its four arguments into public
 * fields that stay writable afterwards.
 */
#pragma once
#include <cstdint>
#include <string>

// One star pack of the store.
class IapInfo {
public:
    IapInfo(const std::string& productId, const std::string& label, const std::string& description, int32_t stars)
        : productId(productId), label(label), description(description), stars(stars) {}

    std::string productId;
    std::string label;
    std::string description;
    int32_t stars;
};
