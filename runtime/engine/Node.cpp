/*
 * Keeps the scene tree: ownership of children, their order, their transforms, and the passing of
 * enter, exit, cleanup and drawing down the subtree. A parent holds one reference to each child
 * and keeps the list sorted by z, which insertion and drawing both depend on. Changes to the tree
 * advance a stamp shared by all nodes, which tells holders of cached transforms to check again.
 * Scheduled updates and actions live in outside singletons and are paused or resumed as the node
 * leaves or enters the running scene.
 */
#include "runtime/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <GLES/gl.h>

#include "runtime/engine/ActionRunner.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Scheduler.h"

namespace eng {

Node* Node::create() {
    Node* n = new Node();
    n->autorelease();
    return n;
}

Node::~Node() {
    // Makes cached chains that include this node stop trusting the shared stamp.
    ++lastStamp;
    Scheduler::get()->unscheduleAll(this);
    ActionRunner::get()->removeActions(this);
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent = nullptr;
    }
    // The list is emptied and each parent link cut before the release, so a child destroyed here
    // does not search this node's list.
    std::vector<Node*> owned;
    owned.swap(children);
    for (Node* child : owned) {
        child->parent = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) { addChild(child, child ? child->z : 0); }

void Node::addChild(Node* child, int zOrder) {
    if (!child) {
        EngineLog::warn("Node::addChild: null child");
        return;
    }
    if (child->parent || child == this) {
        EngineLog::warn("Node::addChild: the child already has a parent");
        return;
    }
    child->retain();
    child->parent = this;
    // Only the shared stamp moves: the child's place within its parent is unchanged, but its chain
    // of ancestors is not.
    ++lastStamp;
    child->z = zOrder;
    place(child);
    // Done last, so onEnter sees the child in place. Under a parent that is not running, the child
    // enters later with it.
    if (running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    // Exit and cleanup run while the child is still attached, so they can reach its parent.
    if (running) child->onExit();
    if (cleanup) child->cleanup();
    // Look the child up again: onExit may have changed the list.
    it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
    child->parent = nullptr;
    ++lastStamp;
    // Last, because this may be the final reference and destroy the child.
    child->release();
}

// Taking from the back shifts no siblings, and looping until empty also removes children added by
// an onExit on the way.
void Node::removeAllChildren(bool cleanup) {
    while (!children.empty()) removeChild(children.back(), cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node may be gone when the call returns.
    if (parent) parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent != this) return;
    // Taken out before its z changes, as the search in place needs a sorted list.
    children.erase(std::find(children.begin(), children.end(), child));
    child->z = zOrder;
    place(child);
}

// The children stay in drawing order at all times, drawn or not: hit tests and whoever walks them see the
// order that is drawn.
void Node::place(Node* child) {
    // Finds the first sibling with a greater z: among 0, 0, 5 a new 0 goes in at index 2, before
    // the 5.
    const auto after = std::upper_bound(children.begin(), children.end(), child->z,
                                        [](int z, const Node* sibling) { return z < sibling->z; });
    children.insert(after, child);
}

Transform Node::placeInParent() const {
    // Negated because rotation is clockwise while the matrix turns counterclockwise: 90 degrees
    // takes (1, 0) to (0, -1) at scale 1.
    const float radians = -rotation * static_cast<float>(M_PI) / 180.f;
    // Most nodes never turn: the cosine of a zero is one and its sine the zero itself, sign and all.
    const bool turned = rotation != 0.f;
    const float cs = turned ? std::cos(radians) : 1.f, sn = turned ? std::sin(radians) : radians;
    const Point pivot(anchor.x * contentSize.width, anchor.y * contentSize.height);
    Transform t;
    t.a = cs * scaleX;
    t.b = sn * scaleX;
    t.c = -sn * scaleY;
    t.d = cs * scaleY;
    Point origin = position;
    // Adding the pivot puts the corner at the position when unscaled and unturned. A 480 wide
    // layer at x 0 with anchor 0.5 has origin 240; at scale 2 its tx is 240 - 480 = -240, so it
    // grows around its centre.
    if (ignoreAnchorForPosition) origin = origin + pivot;
    // Rotate and scale around the anchor, which sits at the position.
    t.tx = origin.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = origin.y - (t.b * pivot.x + t.d * pivot.y);
    kept = t;
    keptValid = true;
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each parent multiplies from the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent; p; p = p->parent) t = p->nodeToParentTransform() * t;
    return t;
}

Point Node::convertToWorldSpace(const Point& p) const { return nodeToWorldTransform().apply(p); }

Point Node::convertToNodeSpace(const Point& p) const { return nodeToWorldTransform().inverse().apply(p); }

// Scheduled as paused while the node is not running; onEnter resumes it.
void Node::scheduleUpdate() { Scheduler::get()->scheduleUpdate(this, !running); }

void Node::unscheduleUpdate() { Scheduler::get()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::startAction(Action* action) { ActionRunner::get()->addAction(action, this, !running); }

void Node::stopAction(Action* action) { ActionRunner::get()->removeAction(action); }

void Node::stopActions() { ActionRunner::get()->removeActions(this); }

size_t Node::actionCount() const { return ActionRunner::get()->actionCount(this); }

void Node::pauseSchedulerAndActions() {
    Scheduler::get()->pauseTarget(this);
    ActionRunner::get()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::get()->resumeTarget(this);
    ActionRunner::get()->resumeTarget(this);
}

void Node::onEnter() {
    running = true;
    resumeSchedulerAndActions();
    // Walks a copy, since an onEnter may add or remove children and upset iteration over the list
    // itself.
    std::vector<Node*> snapshot = children;
    for (Node* child : snapshot) child->onEnter();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running = false;
    std::vector<Node*> snapshot = children;
    for (Node* child : snapshot) child->onExit();
}

void Node::cleanup() {
    Scheduler::get()->unscheduleAll(this);
    ActionRunner::get()->removeActions(this);
    std::vector<Node*> snapshot = children;
    for (Node* child : snapshot) child->cleanup();
}

void Node::visit() {
    if (!visible) return;
    float m[16];
    nodeToParentTransform().toGL(m);
    glPushMatrix();
    glMultMatrixf(m);
    size_t i = 0;
    // The index carries over the draw call, relying on the sorted list: with z -1, 0 and 3, the
    // first child is drawn, then this node, then the other two.
    for (; i < children.size() && children[i]->z < 0; ++i) children[i]->visit();
    draw();
    for (; i < children.size(); ++i) children[i]->visit();
    glPopMatrix();
}

void Node::draw() {}

} // namespace eng
