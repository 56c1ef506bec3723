#pragma once
#include <functional>
#include <string>

#include "runtime/engine/Node.h"

namespace eng {

class Sprite;

// A tappable picture of a menu: its normal image, and its selected one while a finger rests on it.
// A missing image warns and leaves the item blank.
class ImageItem : public Node {
public:
    static ImageItem* create(const std::string& normalImage, const std::string& selectedImage,
                             std::function<void()> onActivate);
    ImageItem(const std::string& normalImage, const std::string& selectedImage, std::function<void()> onActivate);

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    // Whether the point, in world space, lies on the item's rectangle.
    bool contains(const Point& worldPoint) const;
    void activate();

private:
    Sprite* addImage(const std::string& file);

    Sprite* normal;
    Sprite* selectedImage;
    std::function<void()> onActivate;
    bool selected = false;
};

} // namespace eng
