/*
 * Creates the sprites, panels and labels that the advent pages are put together from, as static
 * helpers without state of their own. A helper gives the new control its parent, look and size and
 * places it last, through FitToScreenController. The caller gets a raw pointer and has to delete
 * it.
 */
#include "game/xmas/XmasLayout.h"

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"

// Changes the texture and not the size, so a control can swap sprites and keep its place.
void XmasLayout::setSprite(GUIControl* c, const std::string& sprite, bool hardEdge) {
    c->TextureBox = hardEdge ? GUISkin::Skin()->RectHardEdge(sprite) : GUISkin::Skin()->Rect(sprite);
    c->MakeVisualizeDirty();
}

void XmasLayout::placeSprite(GUIControl* c, GUIControl* parent, const std::string& name, const Vector2& pivot,
                             const Vector2& at, GUIControl* placeRef, float factor) {
    FitToScreenController* fit = FitToScreenController::I();
    c->Parent = parent;
    setSprite(c, name);
    // The atlas size goes in first because this ajustSize call passes only a factor and scales the
    // size the control already has.
    c->Size = GUISkin::Skin()->SizeFromRect(name);
    fit->ajustSize(c, factor);
    c->Pivot = pivot;
    fit->ajustPos(c, at, placeRef);
}

GUIControl* XmasLayout::panel(GUIControl* parent, const std::string& name, const Vector2& size, GUIControl* sizeRef,
                              const Vector2& pivot, const Vector2& at, GUIControl* placeRef) {
    FitToScreenController* fit = FitToScreenController::I();
    auto* c = new GUIControl();
    c->Parent = parent;
    setSprite(c, name, true);
    fit->ajustSize(c, size, sizeRef);
    c->Pivot = pivot;
    fit->ajustPos(c, at, placeRef);
    return c;
}

VXGuiLabel* XmasLayout::label(const std::string& text, int alignment, const Vector2& pivot, const Vector2& box,
                              const GUIColour& colour, LABEL_SCALE_GROUP::type group, GUIControl* parent,
                              const Vector2& at) {
    auto* l = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), alignment,
                             pivot, pivot, box, &colour, false, group);
    // The holder, not the label itself, is the control that gets parented and placed.
    l->getHolder()->Parent = parent;
    FitToScreenController::I()->ajustPos(l->getHolder(), at, parent);
    return l;
}
