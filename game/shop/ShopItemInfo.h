#pragma once
#include <array>
#include <string>

// The per-level values of one shop item, levels 0 to 4.
class ShopItemInfo {
public:
    static constexpr int kNumLevels = 5;
    using Prices = std::array<int, kNumLevels>;
    using Lines = std::array<std::string, kNumLevels>;

    ShopItemInfo(const Prices& prices, const Lines& text1, const Lines& text2)
        : prices(prices), text1(text1), text2(text2) {}

    // Stars for the next purchase at each level; 0 means free or nothing left to buy.
    Prices prices;
    Lines text1;
    Lines text2;
};
