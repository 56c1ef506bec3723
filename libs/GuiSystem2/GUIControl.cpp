#include "libs/GuiSystem2/GUIControl.h"

#include "game/core/CleanupHelpController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/GUISkin.h"

int GUIControl::controlCounter = 0;
unsigned long GUIControl::shownVersion = 0;

GUIControl::GUIControl() {
    ++shownVersion;
    Enabled = true;
    Skin = GUISkin::Skin();
    Update.SetOwner(this);
    Parent = nullptr;
    Parent.ValueChanged += event_handler(this, &GUIControl::ParentChanged);

    Position = Vector2(0, 0);
    Size = Vector2(0, 0);
    Rotation = 0.f;
    Pivot = Vector2(0, 0);
    Transform = Matrix3x3::CreateIdentity();
    Position.Changed += event_handler(this, &GUIControl::PropertyChanged);
    Size.Changed += event_handler(this, &GUIControl::PropertyChanged);
    Rotation.Changed += event_handler(this, &GUIControl::PropertyChanged);
    Pivot.Changed += event_handler(this, &GUIControl::PropertyChanged);
    Transform.Changed += event_handler(this, &GUIControl::PropertyChanged);

    LocalMatrix.Calculate += event_handler(this, &GUIControl::CalculateLocalMatrix);
    LocalMatrixInverse.Calculate += event_handler(this, &GUIControl::CalculateLocalMatrixInverse);
    WorldMatrix.Calculate += event_handler(this, &GUIControl::CalculateWorldMatrix);
    WorldMatrixInverse.Calculate += event_handler(this, &GUIControl::CalculateWorldMatrixInverse);
    BoundingLocal.Calculate += event_handler(this, &GUIControl::CalculateBoundingLocal);
    BoundingSize.Calculate += event_handler(this, &GUIControl::CalculateBoundingSize);

    Children.Added += event_handler(this, &GUIControl::ChildAdded);
    Children.Removed += event_handler(this, &GUIControl::ChildRemoved);

    Visible = true;
    Texture = GUISkin::Skin()->Texture();
    visualizeDirty = true;
    PassThrough = false;
    TextureBox = Box(0, 0, 1, 1);
    NoSelfDraw = false;
    clipChildren = false;

    id = controlCounter;
    CleanupHelpController::I()->ntf_guiControll_created(id);
    ++controlCounter;
    InitDraw();
}

GUIControl::~GUIControl() {
    ++shownVersion;
    Deleting(this);
    Parent = nullptr;
    delete cellGrid;
    cellGrid = nullptr;
    // Each detach shrinks the list, so always take the first child.
    while (Children.Count() > 0) Children.Get(0)->Parent = nullptr;
    CleanupHelpController::I()->ntf_guiControll_deleted(id);
    if (MenuViewController::I_DONT_CREATE_IF_NULL()) MenuViewController::I()->ntf_guiControll_deleted_(this);
}

void GUIControl::ToFront() {
    GUIControl* parent = Parent.Get();
    if (!parent) return;
    parent->Children.Remove(this);
    parent->Children.Add(this);
}

void GUIControl::ToBack() {
    GUIControl* parent = Parent.Get();
    if (!parent) return;
    parent->Children.Remove(this);
    parent->Children.AddFirst(this);
}

Vector2 GUIControl::LocalToWorld(const Vector2& p) { return WorldMatrix.GetValue().TransformPoint(p); }
Vector2 GUIControl::WorldToLocal(const Vector2& p) { return WorldMatrixInverse.GetValue().TransformPoint(p); }
Vector2 GUIControl::LocalSizeToWorld(const Vector2& v) { return WorldMatrix.GetValue().TransformVector(v); }
Vector2 GUIControl::WorldSizeToLocal(const Vector2& v) { return WorldMatrixInverse.GetValue().TransformVector(v); }

bool GUIControl::Hit(const Vector2& p) {
    const Vector2 q = WorldToLocal(p);
    const Vector2 s = Size.Get();
    return q.x >= 0 && q.x <= s.x && q.y >= 0 && q.y <= s.y;
}

bool GUIControl::Hit(const Vector2& p, float factor) {
    const Vector2 q = WorldToLocal(p);
    const Vector2 s = Size.Get();
    const Vector2 half = (s * Vector2(factor) - s) * Vector2(0.5f);
    return q.x >= -half.x && q.x <= s.x + half.x && q.y >= -half.y && q.y <= s.y + half.y;
}

bool GUIControl::BoundingSizeHit(const Vector2& p) { return BoundingSize.GetValue().Inside(WorldToLocal(p)); }

bool GUIControl::SizeIntersect(const Box& b) {
    const Vector2 s = Size.Get();
    return b.Intersect(Box(0, 0, s.x, s.y));
}

bool GUIControl::InvokeEvent(Event<EventData*>* ev, EventData* data) {
    data->sender = this;
    return (*ev)(data);
}

void GUIControl::InvokeUpdate(float dt, GUIInputManager* input) { Update(UpdateData{this, dt, input}); }

void GUIControl::TryDraw() {
    if (!visualizeDirty) return;
    visualizeDirty = false;
    Draw();
}

void GUIControl::TestVisualize(int& vertexCount, int& indexCount) {
    TryDraw();
    vertexCount = QuadVertexCount();
    indexCount = QuadIndexCount();
}

void GUIControl::Visualize(short* outIndices, Vector2* outVertices, Vector2* outTexCoords, GUIColour* outColours,
                           int& vertexCount, int& indexCount) {
    TryDraw();
    const int base = vertexCount;
    const GUIColour colour = Colour.Get();
    for (size_t j = 0; j < vertices.size(); ++j) {
        outVertices[vertexCount] = vertices[j];
        outTexCoords[vertexCount] = texCoords[j];
        outColours[vertexCount] = colours.empty() ? colour : colours[j];
        ++vertexCount;
    }
    for (short index : indices) outIndices[indexCount++] = static_cast<short>(index + base);
}

void GUIControl::InitDraw() {
    vertices.assign(4, Vector2(0, 0));
    texCoords.assign(4, Vector2(0, 0));
    colours.assign(4, GUIColour());
    indices = {0, 2, 1, 0, 3, 2};
}

void GUIControl::Draw() {
    Matrix3x3& w = WorldMatrix.GetValue();
    const Vector2 s = Size.Get();
    vertices[0] = w.TransformPoint(Vector2(0, 0));
    vertices[1] = w.TransformPoint(Vector2(s.x, 0));
    vertices[2] = w.TransformPoint(Vector2(s.x, s.y));
    vertices[3] = w.TransformPoint(Vector2(0, s.y));
    const Box b = TextureBox.Get();
    texCoords[0] = Vector2(b.left, b.bottom);
    texCoords[1] = Vector2(b.right, b.bottom);
    texCoords[2] = Vector2(b.right, b.top);
    texCoords[3] = Vector2(b.left, b.top);
    colours.assign(4, Colour.Get());
}

Box GUIControl::CustomBoundingBox() {
    const Vector2 s = Size.Get();
    return Box(0, 0, s.x, s.y);
}

bool GUIControl::IsSelfOrAncestorOf(const GUIControl* other) const {
    for (const GUIControl* c = other; c; c = c->Parent.Get())
        if (c == this) return true;
    return false;
}

void GUIControl::ParentChanged(Property<GUIControl*, GUIControl*>::EventData data) {
    // A control under itself would make every walk up the tree endless.
    if (data.newValue && IsSelfOrAncestorOf(data.newValue)) {
        UtilityController::I()->writeWarning("GUIControl::", "ParentChanged",
                                             " a control cannot be its own parent or descendant's child");
        Parent.GetValue() = data.oldValue;
        return;
    }
    if (GUIControl* old = data.oldValue) {
        old->Children.Remove(this);
        old->WorldMatrix.BecameDirty -= event_handler(this, &GUIControl::WorldHasBecomeDirty);
        old->BoundingSize.MakeDirty();
    }
    if (GUIControl* parent = data.newValue) {
        parent->Children.Add(this);
        parent->WorldMatrix.BecameDirty += event_handler(this, &GUIControl::WorldHasBecomeDirty);
        parent->BoundingLocal.MakeDirty();
        parent->BoundingSize.MakeDirty();
    }
    CalcRoot();
    WorldHasBecomeDirty(nullptr);
}

void GUIControl::PropertyChanged(GUIControl*) {
    LocalMatrix.MakeDirty();
    LocalMatrixInverse.MakeDirty();
    WorldMatrix.MakeDirty();
    WorldMatrixInverse.MakeDirty();
    visualizeDirty = true;
    BoundingLocal.MakeDirty();
    BoundingSize.MakeDirty();
    if (GUIControl* parent = Parent.Get()) {
        parent->BoundingLocal.MakeDirty();
        parent->BoundingSize.MakeDirty();
    }
}

void GUIControl::WorldHasBecomeDirty(DirtyProperty<Matrix3x3>*) {
    WorldMatrix.MakeDirty();
    WorldMatrixInverse.MakeDirty();
    visualizeDirty = true;
}

void GUIControl::CalculateLocalMatrix(Matrix3x3& m) {
    const Vector2 pivot = Pivot.Get() * Size.Get();
    m = Matrix3x3::CreateTranslation(-pivot) * Transform.Get() * Matrix3x3::CreateRotation(Rotation.Get()) *
        Matrix3x3::CreateTranslation(Position.Get());
    LocalMatrixInverse.MakeDirty();
}

void GUIControl::CalculateLocalMatrixInverse(Matrix3x3& m) {
    m = LocalMatrix.GetValue();
    m.Invert();
}

void GUIControl::CalculateWorldMatrix(Matrix3x3& m) {
    GUIControl* parent = Parent.Get();
    m = parent ? LocalMatrix.GetValue() * parent->WorldMatrix.GetValue() : LocalMatrix.GetValue();
    WorldMatrixInverse.MakeDirty();
}

void GUIControl::CalculateWorldMatrixInverse(Matrix3x3& m) {
    m = WorldMatrix.GetValue();
    m.Invert();
}

void GUIControl::CalculateBoundingLocal(Box& box) {
    const Box& size = BoundingSize.GetValue();
    box.FromMatrix(Vector2(size.left, size.top), Vector2(size.right, size.bottom), LocalMatrix.GetValue());
}

namespace {
// Widens a to hold b; answers whether it grew.
bool merge(Box& a, const Box& b) {
    bool grew = false;
    if (b.left < a.left) a.left = b.left, grew = true;
    if (b.top < a.top) a.top = b.top, grew = true;
    if (b.right > a.right) a.right = b.right, grew = true;
    if (b.bottom > a.bottom) a.bottom = b.bottom, grew = true;
    return grew;
}
} // namespace

void GUIControl::CalculateBoundingSize(Box& box) {
    merge(box, CustomBoundingBox());
    bool widenedByChild = false;
    for (int i = 0; i < Children.Count(); ++i) widenedByChild |= merge(box, Children.Get(i)->BoundingLocal.GetValue());
    if (cellGrid && widenedByChild) {
        cellGrid->SetSize(box);
        for (int i = 0; i < Children.Count(); ++i) {
            GUIControl* child = Children.Get(i);
            cellGrid->Add(child, child->BoundingLocal.GetValue());
        }
    }
}

void GUIControl::ChildAdded(GUIControl*) {
    ++shownVersion;
    if (Children.Count() > kCellGridThreshold && !cellGrid) cellGrid = new CellGrid<GUIControl*>();
}

void GUIControl::ChildRemoved(GUIControl*) {
    ++shownVersion;
    if (Children.Count() <= kCellGridThreshold && cellGrid) {
        delete cellGrid;
        cellGrid = nullptr;
    }
}

void GUIControl::CalcRoot() {
    GUIControl* top = this;
    while (GUIControl* up = top->Parent.Get()) top = up;
    SetRootRecursive(top);
}

void GUIControl::SetRootRecursive(GUIControl* top) {
    SetRoot(top);
    for (int i = 0; i < Children.Count(); ++i) Children.Get(i)->SetRootRecursive(top);
}

void GUIControl::SetRoot(GUIControl* r) {
    if (r == root) return;
    if (root) root->RootRemoved(this);
    root = r;
    if (r) r->RootAdded(this);
}
