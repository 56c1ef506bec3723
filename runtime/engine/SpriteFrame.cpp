/*
 * Ties texture and frame lifetimes to reference counts: a frame retains its texture, if any, and a
 * list retains its frames.
 */
#include "runtime/engine/SpriteFrame.h"

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Texture.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPoints) {
    SpriteFrame* frame = new SpriteFrame(texture, rectInPoints);
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame(Texture* t, const Rect& r) : texture(t), rect(r) {
    if (texture) texture->retain();
}

SpriteFrame::~SpriteFrame() {
    if (texture) texture->release();
}

FrameList::~FrameList() {
    // Gives back one reference per entry, so a frame added twice is released twice. No entry is
    // null, as add() refuses those.
    for (SpriteFrame* f : frames) f->release();
}

void FrameList::add(SpriteFrame* frame) {
    if (!frame) {
        EngineLog::warn("FrameList::add: null frame");
        return;
    }
    frame->retain();
    frames.push_back(frame);
}

} // namespace eng
