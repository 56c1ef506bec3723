#pragma once
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/Layer.h"

class GUICoverPass;

// The engine layer hosting one tree of controls: it updates the tree every frame, draws it
// in as few batches as it can with scissor clipping, and routes the layer's touches to it.
class GUISystem : public eng::Layer, public eng::FrameCover::Source {
public:
    static const int kMaxVertices = 20000;
    static const int kMaxIndices = 30000;

    // One batch: the quads of consecutive controls that share a texture. Its arrays grow to what it holds,
    // up to the limits: a screen has tens of batches, most of a few quads.
    class RenderCall {
    public:
        // Where one control's vertices and indices lie in the arrays.
        struct Span {
            int firstVertex, vertexCount, firstIndex, indexCount;
        };
        std::vector<Vector2> vertices;
        std::vector<Vector2> texCoords;
        std::vector<GUIColour> colours;
        std::vector<short> indices;
        std::vector<Span> spans;
        eng::Texture* texture = nullptr;
        GUIControl* startControl = nullptr;
        bool clipStart = false;
        bool clipEnd = false;
        int vertexCount = 0;
        int indexCount = 0;

        bool IsFull(int vertices, int indices, eng::Texture* texture) const;
        // Adds the control's v vertices and i indices.
        void RenderControl(GUIControl* control, int v, int i);
        void Render();
        // The scissor box a clipping batch sets (x, y, width, height); false when it sets none.
        bool ScissorBox(int box[4]) const;
    };

    GUISystem();
    ~GUISystem() override;

    GUIControl* Root() { return &root; }
    void SetDefaultResolution(const Vector2& r) { defaultResolution = r; }
    Vector2 GetDefaultResolution() const { return defaultResolution; }
    GUIInputManager& Input() { return input; }

    void draw() override;
    void onEnter() override;
    void onExit() override;
    // Before the frame's drawing: lays out this frame's batches and gives the boxes its opaque controls fill.
    void coverFrame(eng::FrameCover* cover) override;
    void update(float dt) override { Update(dt); }
    void Update(float dt);
    void ntf_guicontrol_deleted(GUIControl* control);

    void touchesBegan(const std::vector<eng::Touch*>& touches) override;
    void touchesMoved(const std::vector<eng::Touch*>& touches) override;
    void touchesEnded(const std::vector<eng::Touch*>& touches) override;
    void touchesCancelled(const std::vector<eng::Touch*>& touches) override;

    // What the last frame cost: one GL draw call per batch.
    int GetDrawCallsLastFrame() const { return drawCallsLastFrame; }
    int GetRenderCallPoolSize() const { return static_cast<int>(renderCalls.size()); }
    int GetUpdatingControlCount() const { return static_cast<int>(updatingControls.size()); }

private:
    void Render(const Box& box);
    // The frame's batches, less what opaque controls drawn later hide; `toPixels` takes them to window pixels
    // (none: turned or sheared, nothing is left out).
    void LayOut(const eng::Transform* toPixels);
    // Whether it is drawn in the running scene: shown, and every node above it too.
    bool IsShown() const;
    void ResetRenderCalls();
    void RenderSingle(GUIControl* control, Box& cullBox);
    void RenderChildren(GUIControl* control, Box& cullBox);
    void RenderControl(GUIControl* control, bool forceNew);
    void AddNewRenderCall(eng::Texture* texture, GUIControl* control);
    void OnRootAdded(GUIControl* control);
    void OnRootRemoved(GUIControl* control);
    void UpdateControlAdded(GUIControl* control);
    void UpdateControlRemoved(GUIControl* control);
    void RemoveUpdatingControl(GUIControl* control);
    bool IsUpdating(GUIControl* control) const;

    Vector2 defaultResolution;
    Box screenBox;
    GUIControl root;
    std::vector<RenderCall*> renderCalls;
    int usedRenderCalls = 0;
    RenderCall* currentRenderCall = nullptr;
    GUIInputManager input;
    std::vector<GUIControl*> updatingControls;
    bool afterClip = false;
    int drawCallsLastFrame = 0;
    GUICoverPass* coverPass;
    std::vector<eng::FrameCover::Box> coverBoxes;
    // The frame whose batches were laid out before its drawing started.
    unsigned long laidOutFrame = ~0ul;
};
