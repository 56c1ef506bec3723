/*
 * Builds a tappable node from up to two sprite children centred in it, showing one of them at a
 * time. The normal image gives the item its size, which both the centring and the hit test rely
 * on. A menu runs the hit test, switches the selection and fires the callback.
 */
#include "runtime/engine/ImageItem.h"

#include <utility>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Sprite.h"

namespace eng {

ImageItem* ImageItem::create(const std::string& normalImage, const std::string& selectedImage,
                             std::function<void()> onActivate) {
    auto* item = new ImageItem(normalImage, selectedImage, std::move(onActivate));
    item->autorelease();
    return item;
}

ImageItem::ImageItem(const std::string& normalImage, const std::string& selectedFile, std::function<void()> callback)
    : normal(nullptr), selectedImage(nullptr), onActivate(std::move(callback)) {
    setAnchorPoint(Point(0.5f, 0.5f));
    normal = addImage(normalImage);
    if (normal) setContentSize(normal->getTextureRect().size);
    selectedImage = addImage(selectedFile);
    // Runs after the size is set, since the centre comes from it: a 100 by 40 item puts both
    // sprites at (50, 20).
    for (Sprite* image : {normal, selectedImage})
        if (image) image->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    setSelected(false);
}

Sprite* ImageItem::addImage(const std::string& file) {
    Sprite* image = Sprite::create(file);
    if (!image) {
        EngineLog::warn("image item: no image \"" + file + "\"");
        return nullptr;
    }
    addChild(image);
    return image;
}

void ImageItem::setSelected(bool on) {
    selected = on;
    // Without a selected image the normal one stays up, so a touched item does not vanish.
    if (normal) normal->setVisible(!on || !selectedImage);
    if (selectedImage) selectedImage->setVisible(on);
}

bool ImageItem::contains(const Point& worldPoint) const {
    const Size& size = getContentSize();
    // A blank item has nothing to tap.
    if (size.width <= 0 || size.height <= 0) return false;
    // Testing in the item's own space makes turned and scaled items work; the edges count as
    // inside.
    const Point p = convertToNodeSpace(worldPoint);
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void ImageItem::activate() {
    if (onActivate) onActivate();
}

} // namespace eng
