/*
 * Retains each frame as it is added and releases it when the list is destroyed; a frame added
 * twice is held twice.
 */
#include "runtime/engine/FrameList.h"

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/TextureFrame.h"

namespace eng {

FrameList::~FrameList() {
    for (TextureFrame* f : frames) f->release();
}

void FrameList::add(TextureFrame* frame) {
    if (!frame) {
        EngineLog::warn("FrameList::add: null frame");
        return;
    }
    frame->retain();
    frames.push_back(frame);
}

} // namespace eng
