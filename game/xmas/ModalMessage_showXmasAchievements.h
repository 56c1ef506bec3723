#pragma once
#include <vector>

#include "game/menus/ModalViewMessage.h"

class AchievementBox;

// The trophy room: the 25 advent days' trophy cells in five rows of five under the room's picture.
class ModalMessage_showXmasAchievements : public ModalViewMessage {
public:
    static const int kColumns = 5;
    static const int kRows = 5;

    ModalMessage_showXmasAchievements();

    void onDelete() override;
    void update() override {}

    const std::vector<AchievementBox*>& getCells() const { return cells; }
    GUIControl* getPanel() const { return panel; }

private:
    std::vector<AchievementBox*> cells;
    GUIControl* panel = nullptr;
};
