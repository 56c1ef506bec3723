#pragma once
#include <vector>

class VXGuiLabel;

// Labels shown at one scale: the smallest that any member needed. The scale never rises again,
// not even when the member that needed it leaves.
class VXGuiLabelAjustmentGroup {
public:
    void add_label(VXGuiLabel* l);
    void remove_label(VXGuiLabel* l);
    // A member reports the scale its text fits at.
    void ntf_scaleChanged(VXGuiLabel* l);

private:
    std::vector<VXGuiLabel*> labels; // not owned, in joining order
    float smallestScale = 100000.f;
};
