#include "libs/GuiSystem2/GUIInput.h"

#include <algorithm>

#include "libs/GuiSystem2/GUIControl.h"

namespace {
void eraseFirst(std::vector<GUIControl*>& list, GUIControl* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) list.erase(it);
}
} // namespace

GUIInput::~GUIInput() { ReleaseDownControls(); }

void GUIInput::DropDetached() {
    for (GUIControl* c : detachedControls) eraseFirst(downControls, c);
    detachedControls.clear();
}

void GUIInput::ReleaseDownControls() {
    DropDetached();
    for (GUIControl* c : downControls) c->Parent.Changed -= event_handler(this, &GUIInput::DownControlParentChanged);
    downControls.clear();
}

bool GUIInput::IsDetached(GUIControl* control) const {
    return std::find(detachedControls.begin(), detachedControls.end(), control) != detachedControls.end();
}

void GUIInput::DownControlParentChanged(GUIControl* control) {
    if (!control->Parent.Get()) detachedControls.push_back(control);
}

void GUIInput::FindControls(std::vector<GUIControl*>* out, GUIControl* c, const Vector2& p) {
    if (!c->Enabled.Get() || !c->Visible.Get()) return;
    const bool hit = !c->NoSelfDraw.Get() && c->Hit(p);
    if (c->Children.Count() == 0) {
        if (hit) out->push_back(c);
        return;
    }
    if (c->clipChildren && !hit) return;
    if (hit) out->push_back(c);
    for (int i = 0; i < c->Children.Count(); ++i) FindControls(out, c->Children.Get(i), p);
}

bool GUIInput::HitAny(GUIControl* control, const Vector2& p) {
    std::vector<GUIControl*> found;
    FindControls(&found, control, p);
    return !found.empty();
}

bool GUIInput::IsControlGlobalEnabled(GUIControl* control) {
    for (GUIControl* c = control; c; c = c->Parent.Get())
        if (!c->Enabled.Get()) return false;
    return true;
}

void GUIInput::Down(GUIControl* root, int touchId, const Vector2& p) {
    position = p;
    ReleaseDownControls();
    std::vector<GUIControl*> found;
    FindControls(&found, root, p);
    wasDown = !found.empty();
    GUIControl::EventData data;
    data.touchId = touchId;
    data.position = p;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        GUIControl* c = *it;
        data.stop = !c->PassThrough.Get();
        c->InvokeEvent(&c->Down, &data);
        downControls.push_back(c);
        c->Parent.Changed += event_handler(this, &GUIInput::DownControlParentChanged);
        if (data.stop) break;
    }
}

void GUIInput::Up(int touchId, const Vector2& p) { Finish(touchId, p, true); }

void GUIInput::Cancel(int touchId, const Vector2& p) { Finish(touchId, p, false); }

void GUIInput::Finish(int touchId, const Vector2& p, bool click) {
    position = p;
    GUIControl::EventData up;
    up.touchId = touchId;
    up.position = p;
    DropDetached();
    for (size_t i = 0; i < downControls.size(); ++i) {
        GUIControl* c = downControls[i];
        if (IsDetached(c)) continue; // detached by an earlier Up handler of this touch
        up.stop = !c->PassThrough.Get();
        c->InvokeEvent(&c->Up, &up);
        if (up.stop) break;
    }
    if (!click) return;
    GUIControl::EventData clickData;
    clickData.touchId = touchId;
    clickData.position = p;
    for (size_t i = 0; i < downControls.size(); ++i) {
        GUIControl* c = downControls[i];
        if (IsDetached(c)) continue;
        if (!c->Hit(p, 2.f) || !IsControlGlobalEnabled(c)) continue;
        clickData.stop = !c->PassThrough.Get();
        c->InvokeEvent(&c->Click, &clickData);
        if (clickData.stop) break;
    }
}
