/*
 * Expands a table definition into the engine's frame list, leaving the choice of sprite to the
 * generator's callback.
 */
#include "game/level/AnimationDef.h"

#include "runtime/engine/Sprite.h"
#include "runtime/engine/FrameList.h"
#include "runtime/engine/TextureFrame.h"

void AnimationDef::appendFrame(eng::FrameList* list, eng::Sprite* sprite, int repeats) {
    if (!list || !sprite) return;
    eng::TextureFrame* frame = sprite->getShownFrame();
    // Repeats stretch time: 3 entries at 1/30 s hold a frame for 0.1 s.
    for (int i = 0; i < repeats; ++i) list->add(frame);
}

eng::FrameList* AnimationDef::buildFrames(const std::vector<AnimationDef>& table, ANIMATIONS::ANITYPE n, float& delay,
                                          const std::function<void(eng::FrameList*, int, int, float)>& add) {
    eng::FrameList* list = eng::FrameList::create();
    const AnimationDef* def = find(table, n);
    // An unknown number leaves `delay` as the caller set it.
    if (!def) return list;
    delay = def->delay;
    def->forEachEntry([&](int frame, int repeats, float disp) { add(list, frame, repeats, disp); });
    return list;
}
