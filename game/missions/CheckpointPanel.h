#pragma once
#include <vector>

#include "libs/GuiSystem2/Vector2.h"

class FullGameAccomplishAward;
class GUIControl;
class VXGuiLabel;

// The rank panel of the score page: the rank's name and one holder per medal the rank needs, in two rows,
// filled with the medals collected so far; and the completion badge once the game was completed.
class CheckpointPanel {
public:
    // For the rank whose missions were loaded last.
    CheckpointPanel();
    ~CheckpointPanel();
    CheckpointPanel(const CheckpointPanel&) = delete;
    CheckpointPanel& operator=(const CheckpointPanel&) = delete;

    GUIControl* getHolder() const { return holder; }
    // Into the next free holder; a full panel takes none.
    void addMedal();
    bool isAccomplished() const { return medalCount >= static_cast<int>(holders.size()); }
    Vector2 getNextStarHolderWorldPos();

    void createStarsPanel();
    void createRowOfStars(int count, int row);
    void createAccomplishGameAward();

    GUIControl* getContainer() const { return container; }
    const std::vector<GUIControl*>& getStarHolders() const { return holders; }
    const std::vector<GUIControl*>& getMedals() const { return medals; }
    FullGameAccomplishAward* getAward() const { return award; }

private:
    int medalCount = 0;
    GUIControl* holder;
    GUIControl* container = nullptr;
    VXGuiLabel* nameLabel = nullptr;
    std::vector<GUIControl*> holders;
    std::vector<GUIControl*> medals;
    FullGameAccomplishAward* award = nullptr;
    float spacing = 0.f;
};
