#pragma once
#include <map>
#include <string>

#include "game/core/Singleton.h"

class VXGuiLabel;
class VXGuiLabelAjustmentGroup;

// The scale groups of the labels by key; a group is made when its key is first asked for and lives
// with the controller, so its scale holds across screens.
class VXGuiLabelAjustmentCtrl : public Singleton<VXGuiLabelAjustmentCtrl> {
public:
    VXGuiLabelAjustmentCtrl() = default;
    ~VXGuiLabelAjustmentCtrl();

    void request_addLabel(VXGuiLabel* l, const std::string& key);
    void request_removeLabel(VXGuiLabel* l, const std::string& key);
    void ntf_labelScaleChanged(VXGuiLabel* l, const std::string& key);

private:
    VXGuiLabelAjustmentGroup* getGroup(const std::string& key);

    std::map<std::string, VXGuiLabelAjustmentGroup*> groups;
};
