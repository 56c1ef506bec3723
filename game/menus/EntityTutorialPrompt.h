#pragma once
#include <string>
#include <vector>

#include "game/platform/GameServiceManager.h"
#include "game/run/Entity.h"
#include "game/run/EntityTypes.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXGuiLabel;

// What every tutorial prompt shares: a holder on the in-game GUI root with pictures and one label
// below it, placed in fractions of the screen, a cue on creation and a state that ends at done.
class EntityTutorialPrompt : public Entity {
public:
    // The states; TRY AGAIN has its own last one.
    enum { STATE_CREATED = 0, STATE_SHOWING = 1, STATE_FINISHING = 2, STATE_DONE = 3 };

    void onDestroy() override;
    bool done() override { return mPromptState == STATE_DONE; }
    int getPromptState() const { return mPromptState; }

protected:
    // Makes the holder and plays the type's cue.
    explicit EntityTutorialPrompt(ENTITY_TYPES::types type);

    // A picture of the sprite centred at the offset; sized ones get the best-fit scale.
    GUIControl* addPicture(const std::string& sprite, const Vector2& at, bool sized);
    // A picture drawn at the given scale before it is sized.
    GUIControl* addPicture(const std::string& sprite, const Vector2& at, bool sized, const Vector2& scale);
    // The prompt's text in its gold, centred in a box of the given screen fractions.
    void addLabel(const std::string& key, const Vector2& box, const Vector2& at);
    void placeHolder(const Vector2& at);

    GUIControl* mHolder = nullptr;
    std::vector<GUIControl*> mPictures;
    VXGuiLabel* mText = nullptr;
    int mPromptState = STATE_CREATED;
    GameServiceManager services;
};
