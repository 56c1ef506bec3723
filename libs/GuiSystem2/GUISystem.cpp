/*
 * Turns a tree of controls into GL batches, drives their per-frame updates and hands them the
 * layer's touches. LayOut walks the tree from the root, culls, and groups consecutive controls
 * into pooled RenderCalls, which then pass through the cover pass; Render replays them in order.
 * The layout can happen early, in coverFrame, and laidOutFrame lets draw reuse it within the same
 * frame. The members currentRenderCall, usedRenderCalls and afterClip carry the batching state
 * through the recursion, so the order of the walk is the order of drawing.
 */
#include "libs/GuiSystem2/GUISystem.h"

#include <GLES/gl.h>
#include <algorithm>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/GUICoverPass.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Texture.h"

GUISystem::GUISystem() : coverPass(new GUICoverPass()) {
    defaultResolution = Globals::I()->getDefaultResolution();
    setTouchEnabled(true);
    scheduleUpdate();
    // Wired before a control can join: the update list is fed only by OnRootAdded and the handlers
    // it installs.
    root.RootAdded += event_handler(this, &GUISystem::OnRootAdded);
    root.RootRemoved += event_handler(this, &GUISystem::OnRootRemoved);
    const eng::Size px = eng::Director::get()->getWinSizeInPixels();
    screenBox = Box(0, 0, px.width, px.height);
    root.NoSelfDraw = true;
    root.Size = defaultResolution;
    afterClip = false;
}

// The detaching loop ends because clearing Parent takes the child out of root.Children, so index 0
// is a different child each time.
GUISystem::~GUISystem() {
    // The pressed controls are alive and attached only now; let go of them before anything moves.
    input.ReleaseAll();
    // Detach the tree while the update list still lives: the detachment reaches back into it.
    while (root.Children.Count() > 0) root.Children.Get(0)->Parent = nullptr;
    for (RenderCall* call : renderCalls) delete call;
    renderCalls.clear();
    unscheduleUpdate();
    eng::FrameCover::get()->removeSource(this);
    delete coverPass;
}

void GUISystem::onEnter() {
    eng::Layer::onEnter();
    eng::FrameCover::get()->addSource(this);
}

void GUISystem::onExit() {
    eng::FrameCover::get()->removeSource(this);
    eng::Layer::onExit();
}

// One hidden ancestor is enough to fail. The topmost node must be the running scene, so a detached
// branch or one in another scene does not count as shown.
bool GUISystem::IsShown() const {
    const eng::Node* top = this;
    for (const eng::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        top = node;
    }
    return top == eng::Director::get()->getRunningScene();
}

void GUISystem::coverFrame(eng::FrameCover* cover) {
    eng::Transform toPixels;
    if (!IsShown() || !eng::FrameCover::toPixels(&toPixels)) return;
    // The controls are drawn under the matrices of the nodes above them.
    toPixels = toPixels * nodeToWorldTransform();
    LayOut(&toPixels);
    // Stamped after the layout, so draw in this frame replays these batches. When the early return
    // is taken the stamp stays unset and draw lays out for itself.
    laidOutFrame = eng::Director::get()->getFrameCount();
    for (const eng::FrameCover::Box& box : coverBoxes) cover->add(box.minX, box.minY, box.maxX, box.maxY);
}

bool GUISystem::IsUpdating(GUIControl* control) const {
    return std::find(updatingControls.begin(), updatingControls.end(), control) != updatingControls.end();
}

void GUISystem::OnRootAdded(GUIControl* control) {
    control->Update.Added += event_handler(this, &GUISystem::UpdateControlAdded);
    control->Update.Removed += event_handler(this, &GUISystem::UpdateControlRemoved);
    // A control can arrive with Update handlers already attached; no Added event will follow for
    // those, so it is listed here.
    if (control->Update.Count() >= 1) updatingControls.push_back(control);
}

void GUISystem::UpdateControlAdded(GUIControl* control) {
    // Only the step from 0 to 1 handlers lists the control; a second handler makes the count 2 and
    // adds no duplicate.
    if (control->Update.Count() == 1) updatingControls.push_back(control);
}

void GUISystem::UpdateControlRemoved(GUIControl* control) {
    if (control->Update.Count() == 0) RemoveUpdatingControl(control);
}

void GUISystem::OnRootRemoved(GUIControl* control) {
    control->Update.Added -= event_handler(this, &GUISystem::UpdateControlAdded);
    control->Update.Removed -= event_handler(this, &GUISystem::UpdateControlRemoved);
    // The control may leave with Update handlers still attached, so it is unlisted whatever its
    // count; a control that was not listed is ignored.
    RemoveUpdatingControl(control);
}

void GUISystem::RemoveUpdatingControl(GUIControl* control) {
    auto it = std::find(updatingControls.begin(), updatingControls.end(), control);
    if (it != updatingControls.end()) updatingControls.erase(it);
}

void GUISystem::Update(float dt) {
    if (updatingControls.empty()) return;
    // Handlers can change updatingControls, which would invalidate an iterator over it, so the
    // pass runs on a copy. With A, B, C listed, if A deletes B, B's pointer is skipped without
    // being dereferenced and C is still updated. Controls listed during the pass wait for the next
    // Update.
    const std::vector<GUIControl*> pass = updatingControls;
    for (GUIControl* control : pass) {
        // A handler earlier in this pass may have detached or deleted it.
        if (!IsUpdating(control)) continue;
        control->InvokeUpdate(dt, &input);
    }
}

void GUISystem::ntf_guicontrol_deleted(GUIControl* control) {
    for (auto it = renderCalls.begin(); it != renderCalls.end(); ++it) {
        if ((*it)->startControl != control) continue;
        if (*it == currentRenderCall) currentRenderCall = nullptr;
        delete *it;
        renderCalls.erase(it);
        return;
    }
}

void GUISystem::draw() {
    // What is drawn after the controls lies over them, not beneath.
    eng::FrameCover::get()->clear();
    if (laidOutFrame != eng::Director::get()->getFrameCount()) {
        eng::Transform toPixels;
        LayOut(eng::FrameCover::toPixels(&toPixels) ? &toPixels : nullptr);
    }
    // No frame is laid out any more: a second draw in the same frame builds new batches instead of
    // replaying these.
    laidOutFrame = ~0ul;
    Render(screenBox);
}

void GUISystem::LayOut(const eng::Transform* toPixels) {
    Box cull(0, 0, defaultResolution.x, defaultResolution.y);
    ResetRenderCalls();
    RenderSingle(&root, cull);
    // Emptied even without a transform, so boxes of an earlier layout do not survive.
    coverBoxes.clear();
    if (toPixels) coverPass->Apply(renderCalls, usedRenderCalls, *toPixels, &coverBoxes);
}

void GUISystem::Render(const Box&) {
    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Blending for premultiplied alpha: the source colour is added as it is, and only the
    // destination is scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Overlap is settled by batch order alone.
    glDisable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The pool can be longer than this frame needs; calls past usedRenderCalls hold leftovers of
    // busier frames.
    for (int i = 0; i < usedRenderCalls; ++i) renderCalls[static_cast<size_t>(i)]->Render();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPopMatrix();
    drawCallsLastFrame = usedRenderCalls;
}

void GUISystem::ResetRenderCalls() {
    usedRenderCalls = 0;
    currentRenderCall = nullptr;
}

void GUISystem::RenderSingle(GUIControl* ctl, Box& cullBox) {
    // An invisible control, or one whose bounds miss the cull box, takes its whole subtree with
    // it.
    if (!ctl->Visible.Get() || !ctl->BoundingLocal.GetValue().Intersect(cullBox)) return;
    if (ctl->Children.Count() == 0) {
        RenderControl(ctl, afterClip);
        return;
    }
    Box local = cullBox;
    // The children are tested in this control's own coordinates, so the cull box goes through the
    // inverse of its matrix. It works on a copy because the caller still needs its box for the
    // siblings.
    local.FromMatrix(ctl->LocalMatrixInverse.GetValue());
    const bool own = ctl->SizeIntersect(local);
    // Without clipping, children may stick out of their parent, so they are visited even when the
    // parent's own rectangle is out of view. With clipping, nothing could show outside that
    // rectangle and the branch ends.
    if (!ctl->clipChildren) {
        if (own) RenderControl(ctl, afterClip);
        RenderChildren(ctl, local);
        return;
    }
    if (!own) return;
    // The scissor applies to whole batches, so a clipping control asks for a new one instead of
    // joining controls drawn before it.
    RenderControl(ctl, true);
    if (currentRenderCall) currentRenderCall->clipStart = true;
    RenderChildren(ctl, local);
    // The current batch may by now be a later one than the batch that started the clip; the
    // scissor stays on until this one is drawn.
    if (currentRenderCall) currentRenderCall->clipEnd = true;
    // Makes the next drawn control open a new batch, or it would be cut by the scissor of this
    // one.
    afterClip = true;
}

void GUISystem::RenderChildren(GUIControl* ctl, Box& cullBox) {
    CellGrid<GUIControl*>* grid = ctl->GetCellGrid();
    if (!grid) {
        for (int i = 0; i < ctl->Children.Count(); ++i) RenderSingle(ctl->Children.Get(i), cullBox);
        return;
    }
    if (!grid->StartIteration(cullBox)) return;
    GUIControl* child = nullptr;
    while (grid->GetNext(child)) RenderSingle(child, cullBox);
}

void GUISystem::RenderControl(GUIControl* ctl, bool forceNew) {
    if (ctl->NoSelfDraw.Get()) return;
    afterClip = false;
    int v = 0, i = 0;
    ctl->TestVisualize(v, i);
    // A control is never split between batches, so one over the limits would not fit even an empty
    // batch and is left undrawn.
    if (v > kMaxVertices || i > kMaxIndices) {
        UtilityController::I()->writeWarning("GUISystem::", "RenderControl",
                                             " the control does not fit one batch: " + std::to_string(v) +
                                                 " vertices, " + std::to_string(i) + " indices");
        return;
    }
    eng::Texture* texture = ctl->Texture.Get();
    // With 19990 vertices in the batch, a control of 8 still joins (19998), while one of 12 would
    // reach 20002 and opens a new batch.
    if (!currentRenderCall || forceNew || currentRenderCall->IsFull(v, i, texture)) AddNewRenderCall(texture, ctl);
    currentRenderCall->RenderControl(ctl, v, i);
}

void GUISystem::AddNewRenderCall(eng::Texture* texture, GUIControl* ctl) {
    ++usedRenderCalls;
    // The pool grows only when the frame needs more calls than it holds: with 3 pooled, the third
    // batch reuses a call and the fourth allocates one.
    if (static_cast<int>(renderCalls.size()) < usedRenderCalls) renderCalls.push_back(new RenderCall());
    RenderCall* call = renderCalls[static_cast<size_t>(usedRenderCalls - 1)];
    // A pooled call still carries its previous use, so its state is reset here; the vertex and
    // index arrays keep their size to save reallocation.
    call->vertexCount = 0;
    call->indexCount = 0;
    call->clipStart = false;
    call->clipEnd = false;
    call->spans.clear();
    call->texture = texture;
    call->startControl = ctl;
    currentRenderCall = call;
}

bool GUISystem::RenderCall::IsFull(int v, int i, eng::Texture* t) const {
    // The vertex limit of 20000 also keeps each index within the signed 16-bit range of the index
    // array.
    return t != texture || vertexCount + v > kMaxVertices || indexCount + i > kMaxIndices;
}

void GUISystem::RenderCall::RenderControl(GUIControl* control, int v, int i) {
    const size_t vertexNeed = static_cast<size_t>(vertexCount + v), indexNeed = static_cast<size_t>(indexCount + i);
    // The three vertex arrays are resized together, so the length of one stands for all. They must
    // be large enough before Visualize gets their raw pointers, since a resize can move the
    // storage.
    if (vertices.size() < vertexNeed) {
        vertices.resize(vertexNeed);
        texCoords.resize(vertexNeed);
        colours.resize(vertexNeed);
    }
    if (indices.size() < indexNeed) indices.resize(indexNeed);
    spans.push_back({vertexCount, v, indexCount, i});
    control->Visualize(indices.data(), vertices.data(), texCoords.data(), colours.data(), vertexCount, indexCount);
}

void GUISystem::RenderCall::Render() {
    glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
    // Before the clip: a clear honours the scissor.
    eng::Director::get()->clearBeforeDrawing();
    int box[4];
    // Once enabled, the scissor stays on for the following batches until one with clipEnd has been
    // drawn.
    if (ScissorBox(box)) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
    }
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices.data());
    eng::RenderStats::get()->countDrawCall();
    if (clipEnd) glDisable(GL_SCISSOR_TEST);
}

bool GUISystem::RenderCall::ScissorBox(int box[4]) const {
    if (!clipStart) return false;
    // The box is the control's two opposite corners in world space: (100, 50) and (300, 200) give
    // x 100, y 50, width 200, height 150. The casts drop fractions.
    const Vector2 o = startControl->LocalToWorld(Vector2(0, 0));
    const Vector2 e = startControl->LocalToWorld(startControl->Size.Get());
    box[0] = static_cast<int>(o.x);
    box[1] = static_cast<int>(o.y);
    box[2] = static_cast<int>(e.x - o.x);
    box[3] = static_cast<int>(e.y - o.y);
    return true;
}

// The layer keeps no touch state; the input manager gets the root with each event.
void GUISystem::touchesBegan(const std::vector<eng::Touch*>& touches) { input.TouchesBegan(&root, touches); }
void GUISystem::touchesMoved(const std::vector<eng::Touch*>& touches) { input.TouchesMoved(&root, touches); }
void GUISystem::touchesEnded(const std::vector<eng::Touch*>& touches) { input.TouchesEnded(&root, touches); }
void GUISystem::touchesCancelled(const std::vector<eng::Touch*>& touches) { input.TouchesCancelled(&root, touches); }
