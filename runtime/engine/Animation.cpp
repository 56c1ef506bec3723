/*
 * Copies the frame pointers out of a list and holds one reference to each until destruction, so
 * the list need not outlive the call.
 */
#include "runtime/engine/Animation.h"

#include "runtime/engine/FrameList.h"
#include "runtime/engine/TextureFrame.h"

namespace eng {

Animation* Animation::create(const FrameList* frames, float delay) {
    Animation* a = new Animation(frames, delay);
    a->autorelease();
    return a;
}

Animation::Animation(const FrameList* list, float d) : delay(d) {
    // A null list gives an animation without frames.
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        TextureFrame* f = list->at(i);
        f->retain();
        frames.push_back(f);
    }
}

Animation::~Animation() {
    for (TextureFrame* f : frames) f->release();
}

} // namespace eng
