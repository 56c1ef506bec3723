/*
 * Exercises the node tree: coordinate conversion, the kept place in the parent, ownership and
 * removal of children, and drawing order. Nodes from Node::create carry a reference that is
 * dropped when a frame runs, so tests retain what they need later and call runFrames before
 * counting references. Nodes made with new are released by hand once a parent holds them. The
 * counts then show exactly who still owns a node.
 */
#include "runtime/engine/Node.h"

#include <gtest/gtest.h>
#include <iterator>

#include "runtime/engine/Scheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Node;
using eng::Point;

class NodeTest : public EngineFixture {};

// Rotation goes through sines and cosines, so results are compared within a thousandth and not
// exactly.
void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, WorldConversionOfNestedNodes) {
    // In the second case (1, 0) plus the child's (5, 5) gives (6, 5), which the parent doubles to
    // (12, 10). In the last the anchor of a 20 x 10 node is its point (10, 5), so the corner (0,
    // 0) lies (-10, -5) from it, scales to (-20, -15) and lands at (30, 35).
    struct Case {
        Point parentPos;
        float parentScale, parentRotation;
        Point childPos, childAnchor;
        float childW, childH, childScaleX, childScaleY;
        Point local, world;
    } cases[] = {
        // plain translation
        {{10, 20}, 1, 0, {5, 5}, {0, 0}, 0, 0, 1, 1, {1, 1}, {16, 26}},
        // parent scale doubles the child's offset
        {{0, 0}, 2, 0, {5, 5}, {0, 0}, 0, 0, 1, 1, {1, 0}, {12, 10}},
        // rotation is clockwise in degrees: +x turns to -y
        {{0, 0}, 1, 90, {0, 0}, {0, 0}, 0, 0, 1, 1, {1, 0}, {0, -1}},
        // the anchor sits at the position
        {{0, 0}, 1, 0, {50, 50}, {0.5f, 0.5f}, 20, 10, 1, 1, {10, 5}, {50, 50}},
        // x and y scale around the anchor
        {{0, 0}, 1, 0, {50, 50}, {0.5f, 0.5f}, 20, 10, 2, 3, {0, 0}, {30, 35}},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        Node* child = Node::create();
        parent->setPosition(c.parentPos);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        child->setPosition(c.childPos);
        child->setAnchorPoint(c.childAnchor);
        child->setContentSize(eng::Size(c.childW, c.childH));
        child->setScaleX(c.childScaleX);
        child->setScaleY(c.childScaleY);
        parent->addChild(child);
        expectNear(child->convertToWorldSpace(c.local), c.world);
        // The same pair is run backwards, so the inverse has to undo the scale, rotation and
        // anchor of both nodes.
        expectNear(child->convertToNodeSpace(c.world), c.local);
    }
    runFrames(1);
}

// A node keeps its place in its parent between asks: after every change it gives what a node that was never
// asked gives for the same settings, to the bit.
TEST_F(NodeTest, APlaceAskedForBeforeFollowsEveryLaterChange) {
    const struct Change {
        const char* what;
        void (*apply)(Node*);
    } changes[] = {
        {"moved", [](Node* n) { n->setPosition(Point(12, -7)); }},
        {"moved by its parts", [](Node* n) { n->setPosition(3.5f, 40); }},
        {"anchored", [](Node* n) { n->setAnchorPoint(Point(0.25f, 1)); }},
        {"sized", [](Node* n) { n->setContentSize(eng::Size(64, 30)); }},
        {"scaled", [](Node* n) { n->setScale(1.75f); }},
        {"scaled across", [](Node* n) { n->setScaleX(-0.5f); }},
        {"scaled up and down", [](Node* n) { n->setScaleY(2.5f); }},
        {"turned", [](Node* n) { n->setRotation(33); }},
        {"turned back", [](Node* n) { n->setRotation(0); }},
    };
    Node* asked = Node::create();
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].what);
        // Asking now makes the node keep a result, which the change on the next line has to
        // invalidate.
        asked->nodeToParentTransform();
        changes[i].apply(asked);
        Node* fresh = Node::create();
        // The changes pile up on asked, so the fresh node replays all of them up to this one; for
        // "anchored" that is both moves and then the anchor. It is asked for the first time after
        // that.
        for (size_t k = 0; k <= i; ++k) changes[k].apply(fresh);
        const eng::Transform a = asked->nodeToParentTransform(), f = fresh->nodeToParentTransform();
        EXPECT_EQ(a.a, f.a);
        EXPECT_EQ(a.b, f.b);
        EXPECT_EQ(a.c, f.c);
        EXPECT_EQ(a.d, f.d);
        EXPECT_EQ(a.tx, f.tx);
        EXPECT_EQ(a.ty, f.ty);
    }
    runFrames(1);
}

TEST_F(NodeTest, ChildrenKeepTheirParentAndRefuseASecond) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child, 3);
    // The child already has a parent, so this call must change nothing: not the parent, not z 3,
    // and not b's list. Adding a node to itself is refused likewise.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_TRUE(b->getChildren().empty());
    a->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    runFrames(1);
}

TEST_F(NodeTest, RemovalReleasesAndCleanupUnschedules) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    child->retain();
    child->scheduleUpdate();
    runFrames(1);
    // One reference is the parent's and one the test's. The reference from create went with the
    // frame, and being scheduled adds none.
    EXPECT_EQ(child->refCount(), 2);
    // Without cleanup the child leaves the tree but stays scheduled, so it can be hung elsewhere
    // and carry on. Removing it with cleanup further down ends the schedule too.
    parent->removeChild(child, false);
    EXPECT_TRUE(eng::Scheduler::get()->isScheduled(child));
    EXPECT_EQ(child->refCount(), 1);
    parent->addChild(child);
    child->removeFromParentAndCleanup(true);
    EXPECT_FALSE(eng::Scheduler::get()->isScheduled(child));
    child->release();
    parent->release();
}

TEST_F(NodeTest, DeletingANodeDetachesItAndReleasesItsChildren) {
    Node* parent = Node::create();
    parent->retain();
    Node* middle = new Node();
    Node* leaf = Node::create();
    leaf->retain();
    parent->addChild(middle);
    middle->release(); // the parent now owns it
    middle->addChild(leaf);
    runFrames(1);
    EXPECT_EQ(leaf->refCount(), 2);
    // Deletes the node outright although the parent still refers to it. Its destructor must take
    // it out of the parent's list, or the parent would later release a dead pointer, and must give
    // up its reference to leaf, which leaves the test's own.
    delete middle;
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_EQ(leaf->getParent(), nullptr);
    EXPECT_EQ(leaf->refCount(), 1);
    leaf->release();
    parent->release();
}

// Records the order in which nodes are drawn.
struct DrawRecorder : Node {
    DrawRecorder(std::vector<int>* log, int id) : log(log), id(id) {}
    void draw() override { log->push_back(id); }
    std::vector<int>* log;
    int id;
};

TEST_F(NodeTest, DrawOrderFollowsZThenArrival) {
    ASSERT_TRUE(startGL());
    std::vector<int> order;
    auto* root = new DrawRecorder(&order, 0);
    auto add = [&](int id, int z) {
        auto* n = new DrawRecorder(&order, id);
        root->addChild(n, z);
        // The root holds the node now, so the returned pointer stays good until the root goes.
        n->release();
        return n;
    };
    add(1, 1);
    add(2, -1);
    DrawRecorder* three = add(3, 1);
    add(4, 0);
    root->visit();
    // Children with negative z come before the node itself (2, then 0), the rest after it by
    // rising z (4, then 1 and 3). Nodes 1 and 3 share z 1 and keep the order in which they were
    // added.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 4, 1, 3}));
    order.clear();
    // At z -5 node 3 moves ahead of node 2 at -1, so the order must be sorted again after an
    // earlier visit.
    root->reorderChild(three, -5);
    root->visit();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 0, 4, 1}));
    root->release();
}

} // namespace
