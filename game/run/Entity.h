#pragma once

// Something shown for a while during a run: the entity controller updates it once per frame and
// deletes it once it answers done.
class Entity {
public:
    virtual ~Entity() = default;
    // Removes and frees what the entity added to the screen.
    virtual void onDestroy() = 0;
    virtual void update() = 0;
    virtual bool done() = 0;
};
