/*
 * Checks that a KeptWorldTransform, which holds on to a node's world transform between asks, stays
 * equal to the one the node works out afresh. SetUp hangs watched under middle under top, with
 * other standing apart, and starts the watch. The main test then applies a list of changes to the
 * same tree, each building on the ones before, and calls expectSame before and after each. The
 * earlier call matters: it makes sure a value has been kept that the change must then make stale.
 */
#include "runtime/engine/KeptWorldTransform.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "runtime/engine/Node.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Node;
using eng::Point;

class KeptWorldTransformTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list holds reference wrappers, so n refers to the fixture's own pointers and the
        // assignment below fills them in.
        for (Node*& n : {std::ref(top), std::ref(middle), std::ref(watched), std::ref(other)}) {
            n = new Node();
            n->setContentSize(eng::Size(40, 20));
            // With a size and a centred anchor, turning and scaling also shift the origin, so
            // later changes of anchor or size show up in the transform.
            n->setAnchorPoint(Point(0.5f, 0.5f));
        }
        top->addChild(middle);
        middle->addChild(watched);
        top->setPosition(100, 50);
        middle->setRotation(30);
        watched->setPosition(7, -3);
        kept.watch(watched);
    }
    void TearDown() override {
        // Each node still has its reference from new besides any held by a parent, so the tests
        // can hang nodes elsewhere or remove them without losing them before this point.
        for (Node* n : {watched, middle, top, other}) n->release();
        EngineFixture::TearDown();
    }

    // Kept and made afresh agree to the bit, both ways.
    void expectSame(const std::string& after) {
        SCOPED_TRACE(after);
        const eng::Transform fresh = watched->nodeToWorldTransform();
        const eng::Transform& world = kept.toWorld();
        // Exact comparison is meant: both sides must come from the same arithmetic in the same
        // order, and a shortcut that is merely close fails here.
        EXPECT_EQ(world.a, fresh.a);
        EXPECT_EQ(world.b, fresh.b);
        EXPECT_EQ(world.c, fresh.c);
        EXPECT_EQ(world.d, fresh.d);
        EXPECT_EQ(world.tx, fresh.tx);
        EXPECT_EQ(world.ty, fresh.ty);
        const Point p(13, 29);
        // The way back is compared through a point, which covers the inverse as well as the
        // forward transform.
        const Point back = kept.fromWorld().apply(p), freshBack = watched->convertToNodeSpace(p);
        EXPECT_EQ(back.x, freshBack.x);
        EXPECT_EQ(back.y, freshBack.y);
    }

public: // for the steps' changes
    // The steps get the fixture as a reference to its base type, and a test class derived from it
    // may not reach protected members that way.
    Node *top = nullptr, *middle = nullptr, *watched = nullptr, *other = nullptr;
    eng::KeptWorldTransform kept;
};

// Whatever moves, the node itself or a node above it, or wherever the node is hung, the kept transform is the
// one made afresh.
TEST_F(KeptWorldTransformTest, FollowsEveryChangeOfTheNodeAndOfItsAncestors) {
    const struct Step {
        const char* what;
        std::function<void(KeptWorldTransformTest&)> change;
    } steps[] = {
        {"nothing", [](KeptWorldTransformTest&) {}},
        {"the node moved", [](KeptWorldTransformTest& t) { t.watched->setPosition(Point(-4, 11)); }},
        {"the top moved", [](KeptWorldTransformTest& t) { t.top->setPosition(-30, 8); }},
        {"the middle turned", [](KeptWorldTransformTest& t) { t.middle->setRotation(-75); }},
        {"the top scaled", [](KeptWorldTransformTest& t) { t.top->setScale(1.5f); }},
        {"the middle scaled across", [](KeptWorldTransformTest& t) { t.middle->setScaleX(0.5f); }},
        {"the middle scaled up and down", [](KeptWorldTransformTest& t) { t.middle->setScaleY(3); }},
        {"the top's anchor", [](KeptWorldTransformTest& t) { t.top->setAnchorPoint(Point(0, 1)); }},
        {"the middle's size", [](KeptWorldTransformTest& t) { t.middle->setContentSize(eng::Size(90, 5)); }},
        {"the node hung under another", [](KeptWorldTransformTest& t) {
             // The step's own reference covers the moment when the node has no parent.
             t.watched->retain();
             t.watched->removeFromParentAndCleanup(false);
             // The new parent is moved before it takes the node, so hanging the node there is
             // itself the change that must be noticed. The next two steps then alter the chain one
             // level higher, above other.
             t.other->setPosition(300, 400);
             t.other->addChild(t.watched);
             t.watched->release();
         }},
        {"that one hung under the top", [](KeptWorldTransformTest& t) { t.top->addChild(t.other); }},
        {"the top taken away", [](KeptWorldTransformTest& t) { t.top->removeChild(t.other, false); }},
        {"its parent let go of", [](KeptWorldTransformTest& t) {
             Node* parent = new Node();
             parent->setPosition(-60, 25);
             t.watched->retain();
             t.watched->removeFromParentAndCleanup(false);
             parent->addChild(t.watched);
             t.watched->release();
             // Asking here makes the kept transform include the parent at (-60, 25). The release
             // then drops that parent's one reference, and the kept value must lose the offset
             // although nobody called a method on the watched node.
             t.kept.toWorld();
             parent->release();
         }},
    };
    for (const Step& step : steps) {
        expectSame(std::string("before: ") + step.what);
        step.change(*this);
        expectSame(std::string("after: ") + step.what);
    }
}

TEST_F(KeptWorldTransformTest, ANodeLetGoOfGivesTheIdentity) {
    expectSame("watched");
    // A value that is not the identity was kept just before, so this also shows that letting go
    // discards it. (5, 6) must map to itself in both directions.
    kept.watch(nullptr);
    const eng::Transform& none = kept.toWorld();
    EXPECT_EQ(none.apply(Point(5, 6)).x, 5.f);
    EXPECT_EQ(kept.fromWorld().apply(Point(5, 6)).y, 6.f);
}

} // namespace
