#pragma once
#include <string>
#include <vector>

#include "game/menus/StartScreenItem.h"
#include "libs/GuiSystem2/Box.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class StartScreenController;
class VXButton;

// The fish bowl: the fish swimming on the spot with an occasional second idle, the waving plant, the shop
// button, and on the swipe the leap out of the bowl with its splash, after which the start screen is left.
class StartScreen_bowl : public StartScreenItem {
public:
    // A frame animation of one control: per frame a texture box and an offset from the base position.
    class Animation {
    public:
        Animation() = default;
        Animation(const Animation&) = delete;
        Animation& operator=(const Animation&) = delete;

        // The new frame becomes frame n - 1; the previous one is held until then.
        void AddFrame(const std::string& name, int n);
        void AddFrame(const std::string& name, int n, const Vector2& offset);
        bool IsAnimating() const { return control != nullptr; }
        // A running play is stopped first, which fires Finished.
        void Play(GUIControl* control, bool once);
        void Stop();
        void UpdateControl(GUIControl::UpdateData data);

        int getFrameCount() const { return static_cast<int>(boxes.size()); }
        Vector2 getOffset(int i) const { return offsets[static_cast<size_t>(i)]; }
        Box getBox(int i) const { return boxes[static_cast<size_t>(i)]; }

        float framesPerSecond = 60.f;
        Vector2 base{0, 0};
        Event<Animation*> Finished;
        Event<Animation*> Looped;

    private:
        float time = 0.f;
        std::vector<Vector2> offsets;
        std::vector<Box> boxes;
        GUIControl* control = nullptr;
        bool once = false;
        int lastFrame = 0;
    };

    explicit StartScreen_bowl(MENU_TYPE type);
    ~StartScreen_bowl() override;

    void init();
    void update() override;

    void StartJump();
    void SwipeStarted(StartScreenController* sender);
    void InBowlAnimLooped(Animation* sender);
    void BlinkAnimationFinished(Animation* sender);
    void ShopButClicked(GUIControl::EventData* data);

    // The flag lives for the process; tests put it back.
    static bool getIdleLoopEnded() { return idleLoopEnded; }
    static void resetIdleLoopEnded() { idleLoopEnded = false; }

    GUIControl* getFish() { return fish; }
    GUIControl* getSplash() { return splash; }
    GUIControl* getBowlFront() { return bowlFront; }
    VXButton* getShopButton() { return shopButton; }
    Animation& getIdle() { return idle; }
    Animation& getSecondIdle() { return secondIdle; }
    Animation& getJump() { return jump; }
    Animation& getSplashAnimation() { return splashAnimation; }
    Animation& getPlantAnimation() { return plantAnimation; }

private:
    void buildAnimations();

    GUIControl* bowlBack = nullptr;
    GUIControl* bowlFront = nullptr;
    GUIControl* fish = nullptr;
    GUIControl* splash = nullptr;
    GUIControl* plant = nullptr;
    Animation idle;
    Animation secondIdle;
    Animation jump;
    Animation splashAnimation;
    Animation plantAnimation;
    float h1 = 0.f;
    VXButton* shopButton = nullptr;

    static inline bool idleLoopEnded = false;
};
