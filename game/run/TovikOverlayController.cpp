/*
 * Creates overlays by type, steps them and destroys them when they report done. The list holds the
 * owning pointers, so callers may keep one only as a handle, which doesOverlayExist() can check.
 * An overlay leaves the list before its onDestroy() runs.
 */
#include "game/run/TovikOverlayController.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/run/TovikOverlay.h"
#include "game/run/TovikOverlay_combo.h"
#include "game/run/TovikOverlay_destructive.h"
#include "game/run/TovikOverlay_overlayEnds.h"

TovikOverlayController::~TovikOverlayController() { request_destroy_all(); }

TovikOverlayBase* TovikOverlayController::request_create(TovikOverlayBase::TYPE type, eng::Sprite* parent) {
    if (!parent || !TextureSheet_tovik::I()->isReady()) return nullptr;
    TovikOverlayBase* overlay = nullptr;
    switch (type) {
    case TovikOverlayBase::SHIELD:
    case TovikOverlayBase::MAGNET:
    case TovikOverlayBase::SUPERSTAR: overlay = new TovikOverlay(type, parent); break;
    case TovikOverlayBase::DESTRUCTIVE: overlay = new TovikOverlay_destructive(parent); break;
    case TovikOverlayBase::COMBO: overlay = new TovikOverlay_combo(parent); break;
    case TovikOverlayBase::OVERLAY_ENDS: overlay = new TovikOverlay_overlayEnds(parent); break;
    default: return nullptr;
    }
    overlays.push_back(overlay);
    return overlay;
}

bool TovikOverlayController::doesOverlayExist(const TovikOverlayBase* overlay) const {
    // Compares addresses without following the pointer, so a handle to a deleted overlay can be
    // passed.
    return overlay && std::find(overlays.begin(), overlays.end(), overlay) != overlays.end();
}

void TovikOverlayController::requst_goAway(TovikOverlayBase* overlay, eng::Sprite*) {
    if (doesOverlayExist(overlay)) overlay->goAway();
}

void TovikOverlayController::update() {
    // An overlay's update() must not create or destroy overlays, because that would change the
    // vector during this loop.
    for (TovikOverlayBase* o : overlays) o->update();
    for (size_t i = 0; i < overlays.size(); ++i)
        if (overlays[i]->done()) {
            destroy_overlay_at_index(static_cast<int>(i));
            // Erasing shifts the later indexes, so the pass stops. If the second and third
            // overlays are both done, the third goes on the next update.
            return;
        }
}

void TovikOverlayController::destroy_overlay_at_index(int idx) {
    if (idx < 0 || idx >= static_cast<int>(overlays.size())) {
        UtilityController::I()->writeWarning("TovikOverlayController::", "destroy_overlay_at_index", "idx is not okay");
        return;
    }
    TovikOverlayBase* o = overlays[idx];
    overlays.erase(overlays.begin() + idx);
    // The sprites are released here, not in the destructor, so this must precede the delete.
    o->onDestroy();
    delete o;
}

void TovikOverlayController::request_destroy_all() {
    std::vector<TovikOverlayBase*> all;
    // The list is already empty while the overlays are torn down, so none of them can be found or
    // destroyed twice.
    all.swap(overlays);
    for (TovikOverlayBase* o : all) {
        o->onDestroy();
        delete o;
    }
}

void TovikOverlayController::ntf_ani_begin_on_parent(ANIMATIONS::ANITYPE a) {
    for (TovikOverlayBase* o : overlays) o->ntf_ani_begin(a);
}
