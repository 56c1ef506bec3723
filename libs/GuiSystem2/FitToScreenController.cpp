/*
 * Turns fractions and screen ratios into positions, sizes and scales for GUI controls, sprites and
 * nodes. The constructor measures the screen once and derives the ratios that the scaling methods
 * read, while the placing methods mostly ask Globals again. Methods for controls share the helpers
 * at the top, which choose the reference area, refuse a zero extent and scale both axes by one
 * factor. The fits multiply the control's current size, so that size must be set before they are
 * called.
 */
#include "libs/GuiSystem2/FitToScreenController.h"

#include <algorithm>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/LaunchValue.h"

namespace {

const char* const kClass = "FitToScreenController::";
const float kDesignWidth = 320.f;
const float kDesignHeight = 480.f;

void warn(const char* function, const char* message) {
    UtilityController::I()->writeWarning(kClass, function, message);
}

Vector2 screenSize() {
    Globals* g = Globals::I();
    return Vector2(g->getScreenWidth(), g->getScreenHeight());
}

Vector2 referenceOf(GUIControl* parent) { return parent ? parent->Size.Get() : screenSize(); }

// A control measured against itself would chase its own size.
Vector2 reference(GUIControl* c, GUIControl* parent, const char* function) {
    if (parent == c) {
        warn(function, "gc == parent THIS IS WRONG");
        return screenSize();
    }
    return referenceOf(parent);
}

// Fits divide by the extent they measure; a control without it keeps its size.
bool refuseZero(bool zero, const char* function) {
    if (zero) warn(function, " a zero width or height cannot be fitted; the size is left as it is");
    return zero;
}

void scaleUniformly(GUIControl* c, float factor) { c->Size = c->Size.Get() * Vector2(factor); }

void coverOrContain(GUIControl* c, float w, float h, bool cover, const char* function) {
    // Only two negative sides stand for the screen; a single negative one is used as given.
    if (w < 0.f && h < 0.f) {
        const Vector2 screen = screenSize();
        w = screen.x;
        h = screen.y;
    }
    const Vector2 size = c->Size.Get();
    if (refuseZero(size.x == 0.f || size.y == 0.f, function)) return;
    const float fx = w / size.x, fy = h / size.y;
    // For a 100 x 50 control and a 320 x 480 area the factors are 3.2 and 9.6. Covering takes 9.6
    // and gives 960 x 480, containing takes 3.2 and gives 320 x 160.
    scaleUniformly(c, cover ? std::max(fx, fy) : std::min(fx, fy));
}

} // namespace

FitToScreenController::FitToScreenController() {
    Globals* g = Globals::I();
    screenWidth = g->getScreenWidth();
    screenHeight = g->getScreenHeight();
    // HD doubles the design size to 640 x 960, so a 768 x 1024 HD screen gives 1.2 for the width,
    // about 1.07 for the height, and 1.2 for the screen.
    const float hd = g->isHd() ? 2.f : 1.f;
    scaleToFitWidth = screenWidth / (kDesignWidth * hd);
    scaleToFitHeight = screenHeight / (kDesignHeight * hd);
    scaleToFitScreen = std::max(scaleToFitWidth, scaleToFitHeight);
}

float FitToScreenController::getScaleToFitMax() const { return std::max(scaleToFitWidth, scaleToFitHeight); }

float FitToScreenController::getScaleToFitBestFit() const {
    static sys::LaunchValue<float> bestFit;
    // The mean lies between the two ratios, a compromise that neither covers nor fits exactly when
    // they differ. Being static, the kept value does not follow a later change of the ratios.
    return bestFit.get([&] { return (scaleToFitWidth + scaleToFitHeight) / 2.f; });
}

Vector2 FitToScreenController::getScreenPos(const Vector2& f) const {
    return f * Vector2(Globals::I()->getScreenSize());
}

int FitToScreenController::ajustFontSize(int px) const {
    // The fraction is cut off before the doublings: 14 px at a best fit of 1.25 is 17.5, kept as
    // 17, and becomes 34 on HD, not 35. Both doublings can apply, which would give 68.
    int n = static_cast<int>(static_cast<float>(px) * getScaleToFitBestFit());
    if (Globals::I()->isHd()) n *= 2;
    if (Globals::I()->hack_is_ipad_retina()) n *= 2;
    return n;
}

float FitToScreenController::getPixelTileSizeInWorldSpace() const {
    static sys::LaunchValue<float> tiles;
    return tiles.get([] {
        World* world = World::I();
        const float top = world->convertScreenPosToWorldpos(eng::Point(0, Globals::I()->getScreenHeight())).y;
        const float bottom = world->convertScreenPosToWorldpos(eng::Point(0, 0)).y;
        // Subtracting two converted points leaves only the span between them, so an offset common
        // to both drops out.
        return (top - bottom) / Globals::I()->getTileSize();
    });
}

void FitToScreenController::ajustPos(GUIControl* c, const Vector2& f, GUIControl* parent) {
    c->Position = f * reference(c, parent, "ajustPos");
}

void FitToScreenController::ajustSize(GUIControl* c, const Vector2& f, GUIControl* parent) {
    c->Size = f * reference(c, parent, "ajustSize");
}

// Works on the current size, so a second call scales the control again; the fits below, repeated
// with the same arguments, settle on the same size.
void FitToScreenController::ajustSize(GUIControl* c, float k) { scaleUniformly(c, getScaleToFitBestFit() * k); }

void FitToScreenController::ajustSizeMaxFit(GUIControl* c, float w, float h) {
    coverOrContain(c, w, h, true, "ajustSizeMaxFit");
}

void FitToScreenController::ajustSizeMinFit(GUIControl* c, float w, float h) {
    coverOrContain(c, w, h, false, "ajustSizeMinFit");
}

void FitToScreenController::ajustSizeFitParentWidth(GUIControl* c, GUIControl* parent, float k) {
    const float width = c->Size.Get().x;
    if (refuseZero(width == 0.f, "ajustSizeFitParentWidth")) return;
    // The width becomes k times the parent's: 200 in a parent of 300 with k 0.5 gets the factor
    // 0.75 and ends at 150. The height takes the same factor and may exceed the parent's.
    scaleUniformly(c, referenceOf(parent).x / width * k);
}

void FitToScreenController::ajustSizeFitParentHeight(GUIControl* c, GUIControl* parent, float k) {
    const float height = c->Size.Get().y;
    if (refuseZero(height == 0.f, "ajustSizeFitParentHeight")) return;
    scaleUniformly(c, referenceOf(parent).y / height * k);
}

void FitToScreenController::ajustGuiLabel(GUILabel* l) {
    l->Pivot = Vector2(0.f, 0.5f);
    l->Size = Globals::I()->getOneLineOfTextSize();
}

void FitToScreenController::ajustPos(eng::Sprite* s, const eng::Point& f, eng::Sprite* parent) {
    if (parent == s) {
        warn("ajustPos", "sprite == parent THIS IS WRONG");
        // With the parent dropped, the screen becomes the reference, as it does for controls.
        parent = nullptr;
    }
    const eng::Size ref = parent ? parent->getTextureRect().size : Globals::I()->getScreenSize();
    s->setPosition(f.x * ref.width, f.y * ref.height);
}

void FitToScreenController::ajustToFullScreen(eng::Sprite* s) {
    // Kept from the first call, unlike the sprite version of ajustPos, which asks for the screen
    // size each time.
    static sys::LaunchValue<eng::Size> screenKept;
    const eng::Size screen = screenKept.get([&] { return Globals::I()->getScreenSize(); });
    s->setAnchorPoint(eng::Point(0.5f, 0.5f));
    s->setPosition(screen.width * 0.5f, screen.height * 0.5f);
    const eng::Size rect = s->getTextureRect().size;
    // The sprite is already centred at this point; a zero rectangle leaves only its scale
    // untouched and avoids the division below.
    if (refuseZero(rect.width == 0.f || rect.height == 0.f, "ajustToFullScreen")) return;
    // The larger ratio leaves no gap: a 512 x 512 rectangle on a 640 x 960 screen has 1.25 and
    // 1.875, and 1.875 makes it 960 x 960, overlapping the sides by 160 each.
    s->setScale(std::max(screen.width / rect.width, screen.height / rect.height));
}

void FitToScreenController::ajustNode(eng::Node* n, float fx, float fy, float k) {
    // The larger of the two screen ratios is used, so k is relative to a scale that covers the
    // screen.
    n->setScale(k * scaleToFitScreen);
    n->setPosition(fx * screenWidth, fy * screenHeight);
}
