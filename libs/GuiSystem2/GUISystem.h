#pragma once
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "runtime/engine/Layer.h"

// The engine layer hosting one tree of controls: it updates the tree every frame, draws it
// in as few batches as it can with scissor clipping, and routes the layer's touches to it.
class GUISystem : public eng::Layer {
public:
    static const int kMaxVertices = 20000;
    static const int kMaxIndices = 30000;

    // One batch: the quads of consecutive controls that share a texture. Its arrays grow to what it holds,
    // up to the limits: a screen has tens of batches, most of a few quads.
    class RenderCall {
    public:
        std::vector<Vector2> vertices;
        std::vector<Vector2> texCoords;
        std::vector<GUIColour> colours;
        std::vector<short> indices;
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
    };

    GUISystem();
    ~GUISystem() override;

    GUIControl* Root() { return &root; }
    void SetDefaultResolution(const Vector2& r) { defaultResolution = r; }
    Vector2 GetDefaultResolution() const { return defaultResolution; }
    GUIInputManager& Input() { return input; }

    void draw() override;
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
};
