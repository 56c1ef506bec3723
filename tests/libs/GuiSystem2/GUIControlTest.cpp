/*
 * Exercises GUIControl as a node in a tree: mapping points between local and world space, hit
 * tests, bounds, reparenting with its root events, the quad it draws and two static counters.
 * Moving a control or an ancestor only marks cached results dirty, and the next read, such as
 * LocalToWorld or BoundingSize.GetValue, brings them up to date. Parents are linked by pointer, so
 * the tests also cover links that would close a loop and a parent that is deleted first.
 */
#include "libs/GuiSystem2/GUIControl.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "libs/GuiSystem2/Delegate.h"
#include "tests/support/Colours.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"

namespace {

class GUIControlTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, so the controls local to it are destroyed before the
    // singletons are deleted.
    void TearDown() override { deleteCommonSingletons(); }
};

// The tolerance absorbs float error: the cosine of float(M_PI / 2) is tiny but not zero, so turned
// points miss their exact place slightly.
void expectNear(const Vector2& got, const Vector2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(GUIControlTest, WorldPositionsOfNestedControls) {
    // A point goes through its own control first, then through the parent. With the doubled
    // parent, (1, 1) plus the child's (5, 5) is (6, 6), doubled to (12, 12), and the parent's (10,
    // 10) makes (22, 22). A pivot is a fraction of the size: 0.5 of 40 x 20 shifts the children by
    // (-20, -10).
    struct Case {
        Vector2 parentPos, parentPivot, parentSize;
        float parentRotation, parentScale;
        Vector2 childPos, childPivot, childSize;
        float childRotation;
        Vector2 local, world;
    } cases[] = {
        // a centred 100 x 50 control at (200, 100) covers (150, 75)-(250, 125)
        {{0, 0}, {0, 0}, {0, 0}, 0, 1, {200, 100}, {0.5f, 0.5f}, {100, 50}, 0, {0, 0}, {150, 75}},
        {{0, 0}, {0, 0}, {0, 0}, 0, 1, {200, 100}, {0.5f, 0.5f}, {100, 50}, 0, {100, 50}, {250, 125}},
        // a quarter turn counter-clockwise takes the corner (10, 0) to (0, 10)
        {{0, 0}, {0, 0}, {0, 0}, 0, 1, {0, 0}, {0, 0}, {10, 20}, float(M_PI / 2), {10, 0}, {0, 10}},
        // a parent scaled by two doubles the child's offset and size
        {{10, 10}, {0, 0}, {0, 0}, 0, 2, {5, 5}, {0, 0}, {1, 1}, 0, {1, 1}, {22, 22}},
        // the parent's pivot moves its children with it
        {{100, 100}, {0.5f, 0.5f}, {40, 20}, 0, 1, {0, 0}, {0, 0}, {1, 1}, 0, {0, 0}, {80, 90}},
        // the parent's rotation turns the child's position around the parent's pivot
        {{50, 50}, {0, 0}, {10, 10}, float(M_PI / 2), 1, {10, 0}, {0, 0}, {1, 1}, 0, {0, 0}, {50, 60}},
    };
    for (const Case& c : cases) {
        GUIControl parent, child;
        parent.Position = c.parentPos;
        parent.Pivot = c.parentPivot;
        parent.Size = c.parentSize;
        parent.Rotation = c.parentRotation;
        parent.Transform = Matrix3x3::CreateScale(c.parentScale, c.parentScale);
        child.Position = c.childPos;
        child.Pivot = c.childPivot;
        child.Size = c.childSize;
        child.Rotation = c.childRotation;
        child.Parent = &parent;
        expectNear(child.LocalToWorld(c.local), c.world);
        // The same pair read backwards, so the inverse has to hold through parent, pivot, rotation
        // and scale too.
        expectNear(child.WorldToLocal(c.world), c.local);
    }
}

TEST_F(GUIControlTest, MovingAnAncestorReachesTheDescendantsLazily) {
    GUIControl a, b, c;
    b.Parent = &a;
    c.Parent = &b;
    c.Size = Vector2(10, 10);
    // Computes the world matrix once, so the dirty flag checked below can only come from the two
    // moves that follow.
    expectNear(c.LocalToWorld(Vector2(0, 0)), Vector2(0, 0));
    a.Position = Vector2(5, 0);
    b.Position = Vector2(0, 7);
    // Neither move touched c itself: the mark came down from its parent and grandparent. The next
    // read adds both offsets, (5, 0) and (0, 7), and clears it.
    EXPECT_TRUE(c.WorldMatrix.IsDirty());
    expectNear(c.LocalToWorld(Vector2(0, 0)), Vector2(5, 7));
    EXPECT_FALSE(c.WorldMatrix.IsDirty());
}

TEST_F(GUIControlTest, HitTestsAtTheEdges) {
    GUIControl c;
    c.Position = Vector2(200, 100);
    c.Pivot = Vector2(0.5f, 0.5f);
    c.Size = Vector2(100, 50);
    // The control covers (150, 75)-(250, 125), and points exactly on an edge count as hits.
    const std::pair<Vector2, bool> plain[] = {
        {{151, 76}, true}, {{149, 76}, false}, {{150, 75}, true}, {{250, 125}, true}, {{250.5f, 100}, false}};
    for (const auto& p : plain) EXPECT_EQ(c.Hit(p.first), p.second) << p.first.x << "," << p.first.y;
    // The factor 2 widens the hit area around the centre to (100, 50)-(300, 150), so x 100 is
    // still in and 99 is out.
    EXPECT_TRUE(c.Hit(Vector2(120, 60), 2));
    EXPECT_TRUE(c.Hit(Vector2(100, 50), 2));   // half the size beyond every edge
    EXPECT_FALSE(c.Hit(Vector2(99, 50), 2));
    // The box is compared with the control's own extent (0, 0)-(100, 50), not with its place in
    // the world, which starts at x 150.
    EXPECT_TRUE(c.SizeIntersect(Box(100, 50, 100, 60)));  // touching counts
    EXPECT_FALSE(c.SizeIntersect(Box(101, 0, 120, 10)));
}

TEST_F(GUIControlTest, BoundsGrowLazilyAndNeverShrink) {
    GUIControl parent, child;
    parent.Size = Vector2(10, 10);
    child.Parent = &parent;
    child.Position = Vector2(20, 0);
    child.Size = Vector2(5, 5);
    EXPECT_TRUE(parent.BoundingSize.IsDirty());
    const Box grown = parent.BoundingSize.GetValue();
    // The width reaches the child's right edge, 20 + 5 = 25, while the parent's own height of 10
    // already covers the child's 5.
    EXPECT_EQ(grown, Box(0, 0, 25, 10));
    child.Parent = nullptr;
    EXPECT_EQ(parent.BoundingSize.GetValue(), grown);
    EXPECT_TRUE(parent.BoundingSizeHit(Vector2(24, 4)));
}

TEST_F(GUIControlTest, ReparentingOrderAndRootEvents) {
    // Records root events as "+id" and "-id" in the order they fire. It is declared before the
    // controls and so outlives them, which keeps the handlers valid for events fired during their
    // destruction.
    struct Log {
        void added(GUIControl* c) { events.push_back("+" + std::to_string(c->GetId())); }
        void removed(GUIControl* c) { events.push_back("-" + std::to_string(c->GetId())); }
        std::vector<std::string> events;
    } log;
    GUIControl tree, a, b, sub, leaf;
    tree.RootAdded += event_handler(&log, &Log::added);
    tree.RootRemoved += event_handler(&log, &Log::removed);
    a.Parent = &tree;
    b.Parent = &tree;
    // The leaf joins sub while sub is still outside the tree, so attaching sub has to report both,
    // the upper control first.
    leaf.Parent = &sub;
    sub.Parent = &a;
    EXPECT_EQ(tree.Children.Get(0), &a);
    a.Parent = &tree; // the same parent again: nothing moves, nothing fires
    EXPECT_EQ(tree.Children.Get(0), &a);
    // The last index is the front and index 0 the back.
    a.ToFront();
    EXPECT_EQ(tree.Children.Get(1), &a);
    a.ToBack();
    EXPECT_EQ(tree.Children.Get(0), &a);
    sub.Parent = &b; // within the tree: no root events
    auto id = [](GUIControl& c) { return std::to_string(c.GetId()); };
    EXPECT_EQ(log.events, (std::vector<std::string>{"+" + id(a), "+" + id(b), "+" + id(sub), "+" + id(leaf)}));
    log.events.clear();
    b.Parent = nullptr;
    // By now sub hangs under b, so detaching b takes the whole branch out, while a stays and
    // reports nothing.
    EXPECT_EQ(log.events, (std::vector<std::string>{"-" + id(b), "-" + id(sub), "-" + id(leaf)}));
    EXPECT_EQ(leaf.Root(), &b);
    GUIControl lone;
    lone.ToFront(); // no parent: nothing happens
}

TEST_F(GUIControlTest, AControlCannotGoUnderItselfOrItsDescendants) {
    GUIControl a, b, c;
    b.Parent = &a;
    c.Parent = &b;
    LogCapture log;
    a.Parent = &c;
    a.Parent = &a;
    // A refused assignment leaves Parent at its old value, here null, and the existing links and
    // child lists as they were.
    EXPECT_EQ(a.Parent.Get(), nullptr);
    EXPECT_EQ(c.Parent.Get(), &b);
    EXPECT_EQ(a.Children.Count(), 1);
    EXPECT_TRUE(log.contains("GUIControl::ParentChanged"));
    expectNear(c.LocalToWorld(Vector2(1, 1)), Vector2(1, 1)); // no endless walk
}

TEST_F(GUIControlTest, DeletingAParentDetachesEveryChildAndKeepsThemAlive) {
    GUIControl root, x, y;
    // Made on the heap so that it can die while its parent and both children are still alive.
    auto* parent = new GUIControl();
    parent->Parent = &root;
    x.Parent = parent;
    y.Parent = parent;
    delete parent;
    EXPECT_EQ(root.Children.Count(), 0);
    EXPECT_EQ(x.Parent.Get(), nullptr);
    EXPECT_EQ(y.Parent.Get(), nullptr);
    EXPECT_EQ(x.Root(), &x);
    x.Position = Vector2(3, 3); // no dangling subscription to the deleted parent
    expectNear(x.LocalToWorld(Vector2(0, 0)), Vector2(3, 3));
}

TEST_F(GUIControlTest, QuadFollowsGeometryButColourWaitsForMakeVisualizeDirty) {
    GUIControl c;
    c.Size = Vector2(4, 2);
    c.TextureBox = Box(0.25f, 0.5f, 0.75f, 1.0f);
    short indices[6];
    Vector2 vertices[4], coords[4];
    GUIColour colours[4];
    // Both counters are advanced by Visualize: one quad adds 4 vertices and 6 indices. They are
    // set back to 0 before each further call so that the same small arrays are filled again.
    int v = 0, i = 0;
    c.Visualize(indices, vertices, coords, colours, v, i);
    ASSERT_EQ(v, 4);
    ASSERT_EQ(i, 6);
    expectNear(vertices[2], Vector2(4, 2));
    expectNear(coords[0], Vector2(0.25f, 1.0f)); // upright in y-up space
    expectNear(coords[2], Vector2(0.75f, 0.5f));
    c.Colour = bytes(255, 0, 0, 255);
    v = i = 0;
    c.Visualize(indices, vertices, coords, colours, v, i);
    EXPECT_EQ(colours[0], GUIColour()); // not rebuilt yet
    c.MakeVisualizeDirty();
    v = i = 0;
    c.Visualize(indices, vertices, coords, colours, v, i);
    EXPECT_EQ(colours[0], bytes(255, 0, 0, 255));
    // The count is of controls ever made, not of living ones: the one below is already destroyed
    // when the count is read, yet still adds 1.
    const int before = GUIControl::ControlCount();
    { GUIControl counted; }
    EXPECT_EQ(GUIControl::ControlCount(), before + 1);
}

// What a walk of the trees reads of a control (shown, enabled, picture, children) steps the count when it
// changes, by any way of setting it; moving a control or setting a value it already has does not.
TEST_F(GUIControlTest, TheShownCountStepsOnWhatAWalkReadsAndOnNothingElse) {
    GUIControl parent, other, a, b;
    a.Parent = &parent;
    b.Parent = &parent;
    // The order matters, because each change starts from the state the earlier ones left: "hidden
    // again" needs a already hidden, and bringing a to the front needs b still beside it.
    const struct Case {
        const char* what;
        std::function<void()> change;
        bool steps;
    } cases[] = {
        {"hidden", [&] { a.Visible = false; }, true},
        {"hidden again", [&] { a.Visible = false; }, false},
        {"shown as another is", [&] { a.Visible = other.Visible; }, true},
        {"disabled", [&] { a.Enabled.Set(false); }, true},
        {"repainted", [&] { a.TextureBox = Box(0, 0, 0.5f, 0.5f); }, true},
        {"repainted the same", [&] { a.TextureBox = Box(0, 0, 0.5f, 0.5f); }, false},
        {"brought to the front", [&] { a.ToFront(); }, true},
        {"moved off", [&] { b.Parent = nullptr; }, true},
        {"made and deleted", [&] { delete new GUIControl(); }, true},
        {"moved", [&] { a.Position = Vector2(30, 40); }, false},
        {"turned and sized", [&] { a.Rotation = 1.f, a.Size = Vector2(5, 5); }, false},
    };
    for (const Case& c : cases) {
        const unsigned long before = GUIControl::ShownVersion();
        c.change();
        // Only a difference is asked for, not its size, so a change may step the count more than
        // once.
        EXPECT_EQ(GUIControl::ShownVersion() != before, c.steps) << c.what;
    }
}

} // namespace
