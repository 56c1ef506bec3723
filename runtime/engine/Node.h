#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/engine/Geometry.h"
#include "runtime/engine/Ref.h"
#include "runtime/engine/Transform.h"

namespace eng {

class Action;

// The engine's classes of node that a walk of the tree tells apart; a class derived from one of them is of its
// kind. A byte read in place of a cast per node.
enum class NodeKind : uint8_t { Plain, Sprite, SpriteBatch, TileMapLayer, TileMapNode };

// A node of the scene tree. A parent retains its children; children are drawn by z order,
// equal z in the order they were added.
class Node : public Ref {
public:
    static Node* create();
    Node() = default;
    // Deleting a node directly detaches it from its parent first.
    ~Node() override;
    NodeKind getNodeKind() const { return kind; }

    // Refused with a warning when the child already has a parent.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void removeChild(Node* child, bool cleanup);
    void removeAllChildren(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int z);
    Node* getParent() const { return parent; }
    const std::vector<Node*>& getChildren() const { return children; }
    int getZOrder() const { return z; }

    void setPosition(const Point& p) { position = p, placed(); }
    void setPosition(float x, float y) { position = Point(x, y), placed(); }
    const Point& getPosition() const { return position; }
    void setAnchorPoint(const Point& p) { anchor = p, placed(); }
    const Point& getAnchorPoint() const { return anchor; }
    void setContentSize(const Size& s) { contentSize = s, placed(); }
    const Size& getContentSize() const { return contentSize; }
    void setScale(float s) { scaleX = scaleY = s, placed(); }
    void setScaleX(float s) { scaleX = s, placed(); }
    void setScaleY(float s) { scaleY = s, placed(); }
    // The uniform scale; meaningful when x and y agree.
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation = degrees, placed(); }
    float getRotation() const { return rotation; }
    void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    bool isRunning() const { return running; }

    // Kept while the node's placement stamp stays: the look and the world ask again for nodes that did not move.
    Transform nodeToParentTransform() const { return keptValid ? kept : placeInParent(); }
    // Changes whenever the node's place in its parent may have changed (position, anchor, size, scale, turn), and
    // no two nodes ever show the same one: a transform made from a chain of nodes holds while each of them still
    // shows the stamp it had.
    uint64_t getPlacementStamp() const { return stamp; }
    // Changes whenever any node may have moved, been made or let go of, or changed parents: while it stays, every
    // chain of nodes is as it was.
    static uint64_t latestStamp() { return lastStamp; }
    Transform nodeToWorldTransform() const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertToNodeSpace(const Point& worldPoint) const;

    // Per-frame update with interval 0: update(dt) every frame until unscheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Starts the action on this node; it waits while the node is not running or is paused.
    void startAction(Action* action);
    void stopAction(Action* action);
    void stopActions();
    size_t actionCount() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    virtual void onEnter();
    virtual void onExit();
    // Stops everything scheduled and every action on this node and its subtree.
    virtual void cleanup();

    // Draws the subtree: children below 0, this node, then the rest.
    virtual void visit();
    virtual void draw();

protected:
    explicit Node(NodeKind k) : kind(k) {}

    // Layers and scenes are placed by their corner whatever the anchor.
    bool ignoreAnchorForPosition = false;

private:
    // Among its siblings by z, after those of the same z.
    void place(Node* child);
    void placed() {
        stamp = ++lastStamp;
        keptValid = false;
    }
    Transform placeInParent() const;

    static inline uint64_t lastStamp = 0;

    // In this order what a walk of the tree reads, the kept place with it, sits in the node's first two cache lines.
    mutable bool keptValid = false; // `kept` is the place for the current stamp
    Node* parent = nullptr;
    std::vector<Node*> children;
    Point position;
    Point anchor;
    Size contentSize;
    float scaleX = 1.f, scaleY = 1.f;
    float rotation = 0.f;
    bool visible = true;
    bool running = false;
    NodeKind kind = NodeKind::Plain;
    uint64_t stamp = ++lastStamp;
    mutable Transform kept;
    int z = 0;
    int tag = -1;
};

} // namespace eng
