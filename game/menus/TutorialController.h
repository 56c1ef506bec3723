#pragma once
#include "game/core/Singleton.h"

class EntityTutorialUseStarsInShop;

// The tutorial's prompt state and its pause: the hint to spend stars in the shop holds the run
// until the next touch.
class TutorialController : public Singleton<TutorialController> {
public:
    TutorialController();
    virtual ~TutorialController() = default;

    // Forgets the hint without touching it: the entity controller owns it.
    void reset();
    // The third star shows the hint.
    void ntf_star_collected();
    // One hint at a time.
    void show_useStarsInShopMessage();
    void hide_useStarsInShopMessage();
    // Virtual so that tests can watch it.
    virtual void ntf_user_touch_screen();
    // TRY AGAIN on every tutorial game after the first since the last reset.
    void ntf_game_begin_after_gameover();
    bool isPaused() const { return mPaused; }
    // The entity controller deletes the hint whenever it clears its entities; a hint that is gone
    // must neither be touched later nor keep holding the run.
    void ntf_useStarsInShopMessage_destroyed(const EntityTutorialUseStarsInShop* prompt);

protected:
    int mStarsCollected = 0;
    EntityTutorialUseStarsInShop* mUseStarsInShopPrompt = nullptr;
    bool mPaused = false;
    bool mFirstGame = true;
};
