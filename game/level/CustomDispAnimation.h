#pragma once
#include <vector>

// The vertical displacement of the character's overlays for each frame of one animation.
class CustomDispAnimation {
public:
    void addDisp(float d) { disps.push_back(d); }
    // 0 past the end; a negative index compares as a large unsigned one.
    float getDisp(int i) const;
    int getTotNumFrames() const { return static_cast<int>(disps.size()); }
    // Emptied before the animation is built again, so that it keeps one value per frame.
    void clear() { disps.clear(); }

private:
    std::vector<float> disps;
};
