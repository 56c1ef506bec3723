/*
 * Keeps the offers in a plain list that is filled by copying; nothing checks for a product id
 * added twice.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The offers of the get-stars page, in the order they were added.
class StoreItemManager {
public:
    struct Item {
        Item() = default;
        Item(std::string productId, std::string amountLabel, std::string description, int32_t stars, std::string icon)
            : productId(std::move(productId)), amountLabel(std::move(amountLabel)),
              description(std::move(description)), stars(stars), icon(std::move(icon)) {}

        std::string productId;
        std::string amountLabel;
        std::string description;
        int32_t stars = 0;
        std::string icon;
    };

    void AddItem(const Item& item) { items.push_back(item); }
    void ClearItems() { items.clear(); }
    // This is the live list, not a copy: a later AddItem or ClearItems can invalidate iterators
    // and element references taken from it.
    const std::vector<Item>& GetItems() const { return items; }

private:
    std::vector<Item> items;
};
