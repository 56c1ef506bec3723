#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Vector2.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng
class GUIControl;
class GUILabel;

// The ratios of the real screen to the design screen (320 x 480, doubled on HD devices), and the
// rules by which every screen places and sizes its elements: as fractions of a parent control or of
// the screen, scaled by the best fit, or fitted to cover or to fit inside an area.
class FitToScreenController : public Singleton<FitToScreenController> {
public:
    FitToScreenController();

    float getScaleToFitScreen() const { return scaleToFitScreen; }
    float getScaleToFitWidth() const { return scaleToFitWidth; }
    float getScaleToFitHeight() const { return scaleToFitHeight; }
    float getScaleToFitMax() const;
    // Kept from the first call for the rest of the process.
    float getScaleToFitBestFit() const;
    Vector2 getScreenPos(const Vector2& f) const;
    int ajustFontSize(int px) const;
    // One screen height measured in world tiles; kept from the first call for the rest of the process.
    float getPixelTileSizeInWorldSpace() const;

    // The reference of the fractions is the parent's size, or the screen's when the parent is null.
    void ajustPos(GUIControl* c, const Vector2& f, GUIControl* parent);
    void ajustSize(GUIControl* c, const Vector2& f, GUIControl* parent);
    void ajustSize(GUIControl* c, float k);
    // Uniform scale that covers w x h; both negative mean the screen.
    void ajustSizeMaxFit(GUIControl* c, float w, float h);
    // Uniform scale that fits inside w x h; both negative mean the screen.
    void ajustSizeMinFit(GUIControl* c, float w, float h);
    void ajustSizeFitParentWidth(GUIControl* c, GUIControl* parent, float k);
    void ajustSizeFitParentHeight(GUIControl* c, GUIControl* parent, float k);
    void ajustGuiLabel(GUILabel* l);

    // The reference is the parent's texture rectangle, or the screen when the parent is null.
    void ajustPos(eng::Sprite* s, const eng::Point& f, eng::Sprite* parent);
    // Centred and uniformly scaled so that the sprite covers the screen.
    void ajustToFullScreen(eng::Sprite* s);
    void ajustNode(eng::Node* n, float fx, float fy, float k);

private:
    float screenWidth;
    float screenHeight;
    float scaleToFitScreen;
    float scaleToFitWidth;
    float scaleToFitHeight;
};
