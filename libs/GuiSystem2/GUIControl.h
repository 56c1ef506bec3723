#pragma once
#include <vector>

#include "libs/GuiSystem2/Box.h"
#include "libs/GuiSystem2/CellGrid.h"
#include "libs/GuiSystem2/Collection.h"
#include "libs/GuiSystem2/CountedProperty.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/DirtyProperty.h"
#include "libs/GuiSystem2/EventUpdater.h"
#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/ICellItem.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/Property.h"
#include "libs/GuiSystem2/Vector2.h"

namespace eng {
class Texture;
}
class GUIInputManager;
class GUISkin;

// A node of the GUI tree: one textured, coloured quad with a local transform, children,
// lazily computed matrices and bounds, touch events and a per-frame update event.
class GUIControl : public ICellItem {
public:
    struct EventData {
        GUIControl* sender;
        int touchId;
        Vector2 position;
        bool stop;
        EventData() : position(0, 0) {}
    };
    struct UpdateData {
        GUIControl* sender;
        float dt;
        GUIInputManager* input;
    };

    // More children than this get a spatial index.
    static const int kCellGridThreshold = 50000;

    GUIControl();
    virtual ~GUIControl();

    Collection<GUIControl*> Children;
    Property<GUIControl*, GUIControl*> Parent{this};
    Property<GUIControl*, Vector2> Position{this};
    Property<GUIControl*, Vector2> Size{this};
    Property<GUIControl*, float> Rotation{this};
    Property<GUIControl*, Vector2> Pivot{this};
    Property<GUIControl*, Matrix3x3> Transform{this};
    DirtyProperty<Matrix3x3> LocalMatrix;
    DirtyProperty<Matrix3x3> WorldMatrix;
    DirtyProperty<Matrix3x3> LocalMatrixInverse;
    DirtyProperty<Matrix3x3> WorldMatrixInverse;
    DirtyProperty<Box> BoundingLocal;
    DirtyProperty<Box> BoundingSize;
    CountedProperty<GUIControl*, bool> Visible{this, &shownVersion};
    CountedProperty<GUIControl*, bool> Enabled{this, &shownVersion};
    Property<GUIControl*, eng::Texture*> Texture{this};
    CountedProperty<GUIControl*, Box> TextureBox{this, &shownVersion};
    Property<GUIControl*, GUIColour> Colour{this};
    Property<GUIControl*, bool> PassThrough{this};
    Property<GUIControl*, bool> NoSelfDraw{this};
    Event<EventData*> Down;
    Event<EventData*> Up;
    Event<EventData*> Click;
    EventUpdater<UpdateData, GUIControl*> Update;
    Event<GUIControl*> RootAdded;
    Event<GUIControl*> RootRemoved;
    // Fired first thing in the destructor: a control already detached is deleted without a parent change.
    Event<GUIControl*> Deleting;
    Property<GUIControl*, GUISkin*> Skin{this};
    bool clipChildren = false;

    void ToFront();
    void ToBack();
    GUIControl* Root() const { return root; }
    int GetId() const { return id; }
    bool HasCellGrid() const { return cellGrid != nullptr; }
    CellGrid<GUIControl*>* GetCellGrid() const { return cellGrid; }

    Vector2 LocalToWorld(const Vector2& p);
    Vector2 WorldToLocal(const Vector2& p);
    Vector2 LocalSizeToWorld(const Vector2& v);
    Vector2 WorldSizeToLocal(const Vector2& v);

    bool Hit(const Vector2& p);
    // The rectangle grown by (factor - 1) of its size, half on every side.
    bool Hit(const Vector2& p, float factor);
    bool BoundingSizeHit(const Vector2& p);
    bool SizeIntersect(const Box& b);

    // Answers whether the control still exists: a handler may delete it.
    bool InvokeEvent(Event<EventData*>* ev, EventData* data);
    void InvokeUpdate(float dt, GUIInputManager* input);

    void MakeVisualizeDirty() { visualizeDirty = true; }
    void TryDraw();
    void TestVisualize(int& vertexCount, int& indexCount);
    void Visualize(short* outIndices, Vector2* outVertices, Vector2* outTexCoords, GUIColour* outColours,
                   int& vertexCount, int& indexCount);
    int QuadVertexCount() const { return static_cast<int>(vertices.size()); }
    int QuadIndexCount() const { return static_cast<int>(indices.size()); }

    virtual void InitDraw();
    virtual void Draw();
    virtual Box CustomBoundingBox();

    static int ControlCount() { return controlCounter; }
    // Steps whenever any control is made or deleted, gains or loses a child, is shown or hidden, enabled or
    // disabled, or changes its picture: a walk of the trees that reads only those may keep what it found
    // while this stays.
    static unsigned long ShownVersion() { return shownVersion; }

protected:
    std::vector<Vector2> vertices;
    std::vector<Vector2> texCoords;
    std::vector<GUIColour> colours;
    std::vector<short> indices;

private:
    void ParentChanged(Property<GUIControl*, GUIControl*>::EventData data);
    void PropertyChanged(GUIControl* sender);
    void WorldHasBecomeDirty(DirtyProperty<Matrix3x3>* source);
    void CalculateLocalMatrix(Matrix3x3& m);
    void CalculateLocalMatrixInverse(Matrix3x3& m);
    void CalculateWorldMatrix(Matrix3x3& m);
    void CalculateWorldMatrixInverse(Matrix3x3& m);
    void CalculateBoundingLocal(Box& box);
    void CalculateBoundingSize(Box& box);
    void ChildAdded(GUIControl* child);
    void ChildRemoved(GUIControl* child);
    void CalcRoot();
    void SetRootRecursive(GUIControl* top);
    void SetRoot(GUIControl* r);
    bool IsSelfOrAncestorOf(const GUIControl* other) const;

    CellGrid<GUIControl*>* cellGrid = nullptr;
    bool visualizeDirty = true;
    GUIControl* root = this;
    int id = 0;

    static int controlCounter;
    static unsigned long shownVersion;
};
