#pragma once
#include <string>

#include "game/shop/ShopRowBase.h"
#include "libs/GuiSystem2/Event.h"

class VXButton;

// One way of getting stars on the get-stars page: picture, amount, price, description and a buy
// button, a get button or a got-it mark. A click of either button is only reported; the page
// decides what it means.
class ShopStarsItem : public ShopRowBase {
public:
    ShopStarsItem(float width, bool alternate);

    Event<ShopStarsItem*> RowClicked;

    void activate() override;
    void deActivate() override;

    void setPriceVirutal(const std::string& text);
    void setPriceCurrency(const std::string& text);
    void setText1(const std::string& text);
    void setText2(const std::string&) {}
    void HideBuyButton();
    // Final: neither button can be shown or used again.
    void showGotIt();
    void ButtonClicked(GUIControl::EventData* data);

    VXButton* getBuyButton() const { return mBuyButton; }
    VXButton* getGetButton() const { return mGetButton; }
    GUIControl* getGotItMark() const { return mGotItMark; }
    const std::string& getAmount() const { return amount; }
    const std::string& getPriceText() const { return price; }
    const std::string& getText1() const { return text1; }

private:
    void init(float width);

    VXButton* mBuyButton = nullptr;
    VXButton* mGetButton = nullptr;
    GUIControl* mGotItMark = nullptr;
    VXGuiLabel* mAmountLabel = nullptr;
    VXGuiLabel* mPriceLabel = nullptr;
    VXGuiLabel* mText1Label = nullptr;
    std::string amount;
    std::string price;
    std::string text1;
};
