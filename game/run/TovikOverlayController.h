#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/AnimationTypes.h"
#include "game/run/TovikOverlayBase.h"

namespace eng {
class Sprite;
}

// Owns the fish's overlays, in creation order.
class TovikOverlayController : public Singleton<TovikOverlayController> {
public:
    TovikOverlayController() = default;
    // Takes every overlay off its sprite.
    ~TovikOverlayController();

    // Null for a type outside the table, a null parent, or before the fish's sheet is loaded.
    TovikOverlayBase* request_create(TovikOverlayBase::TYPE type, eng::Sprite* parent);
    // Null and unlisted overlays are ignored.
    void requst_goAway(TovikOverlayBase* overlay, eng::Sprite* sprite);
    // Every overlay steps; then the first that is done goes. At most one is destroyed per update.
    void update();
    void request_destroy_all();
    void ntf_ani_begin_on_parent(ANIMATIONS::ANITYPE a);

    int getNumberOfOverlays() const { return static_cast<int>(overlays.size()); }
    bool doesOverlayExist(const TovikOverlayBase* overlay) const;
    // Warns and changes nothing outside the list.
    void destroy_overlay_at_index(int idx);

private:
    std::vector<TovikOverlayBase*> overlays;
};
