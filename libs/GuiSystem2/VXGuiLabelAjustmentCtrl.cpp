/*
 * Routes a label's joining, leaving and scale reports to the group stored under its key, creating
 * that group on demand.
 */
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"

#include "libs/GuiSystem2/VXGuiLabelAjustmentGroup.h"

VXGuiLabelAjustmentCtrl::~VXGuiLabelAjustmentCtrl() {
    for (auto& entry : groups) delete entry.second;
}

void VXGuiLabelAjustmentCtrl::request_addLabel(VXGuiLabel* l, const std::string& key) { getGroup(key)->add_label(l); }

void VXGuiLabelAjustmentCtrl::request_removeLabel(VXGuiLabel* l, const std::string& key) {
    getGroup(key)->remove_label(l);
}

void VXGuiLabelAjustmentCtrl::ntf_labelScaleChanged(VXGuiLabel* l, const std::string& key) {
    getGroup(key)->ntf_scaleChanged(l);
}

VXGuiLabelAjustmentGroup* VXGuiLabelAjustmentCtrl::getGroup(const std::string& key) {
    // The reference is the map's own slot, null for a new key, so the assignment below also stores
    // the group.
    VXGuiLabelAjustmentGroup*& group = groups[key];
    if (!group) group = new VXGuiLabelAjustmentGroup();
    return group;
}
