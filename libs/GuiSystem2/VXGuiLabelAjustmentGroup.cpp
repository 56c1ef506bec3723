/*
 * Keeps the labels of a group at one scale by lowering them all whenever a member reports a
 * smaller one.
 */
#include "libs/GuiSystem2/VXGuiLabelAjustmentGroup.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

// Only the pointer is stored: VXGuiLabel registers before its controls exist, so its scale must
// not be touched here.
void VXGuiLabelAjustmentGroup::add_label(VXGuiLabel* l) {
    if (std::find(labels.begin(), labels.end(), l) != labels.end()) {
        UtilityController::I()->writeWarning("void VXGuiLabelAjustmentGroup::add_label(VXGuiLabel* l){", "",
                                             "label already exist.. ");
        return;
    }
    labels.push_back(l);
}

void VXGuiLabelAjustmentGroup::remove_label(VXGuiLabel* l) {
    auto it = std::find(labels.begin(), labels.end(), l);
    if (it == labels.end()) {
        UtilityController::I()->writeWarning("void VXGuiLabelAjustmentGroup::remove_label(VXGuiLabel* l){", "",
                                             "could not find label to remove.. ");
        return;
    }
    labels.erase(it);
}

void VXGuiLabelAjustmentGroup::ntf_scaleChanged(VXGuiLabel* l) {
    const float s = l->getScale();
    // With the smallest at 0.8, a report of 1.2 is set back to 0.8, while 0.5 lowers the whole
    // group. Passing false keeps setScale from reporting here again.
    if (s > smallestScale) {
        l->setScale(smallestScale, false);
        return;
    }
    smallestScale = s;
    for (VXGuiLabel* member : labels) member->setScale(smallestScale, false);
}
