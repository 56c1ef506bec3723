/*
 * Plays the bowl's pictures through five Animation objects, which subscribe to their control's
 * Update event and write its position, texture and size as it fires. init() places the controls,
 * then buildAnimations() reads their fitted sizes and positions to fill the frame lists, and the
 * idle and plant loops start. A swipe reaches StartJump() through the flow controller's event.
 * When the jump has run out of frames, its Finished event hides the fish and tells the flow to
 * unload.
 */
#include "game/menus/StartScreen_bowl.h"

#include <cstdio>

#include "game/core/Globals.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/services/FlurryController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MathHelper.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
const float kLiftShare = 0.01f;          // of the screen height
const float kSecondIdleChance = 0.33f;
const float kJumpUnit = 0.00245f;        // of the bowl front's fitted height
// Added to an animation's base, not used instead of it: a base x of 400 ends up at -600.
const Vector2 kOutOfSight(-1000, 0);
const float kBowlHeight = 0.25f;

// The number is padded to four digits, so "fish" and 1 give "Start menu/fish_0001". Longer stems
// must still fit the 64 characters, or the name is cut.
std::string frameName(const char* stem, int number) {
    char text[64];
    std::snprintf(text, sizeof text, "Start menu/%s_%04d", stem, number);
    return text;
}

// The jump's pictures every sixth frame, with the fish's height in units of k.
struct JumpRow {
    int number;
    float height;
};
const JumpRow kJump[] = {{1, -19}, {7, 162}, {13, 300}, {19, 300}, {25, 275},
                         {31, 250}, {37, 204}, {43, 140}, {49, 42}};
const int kJumpFrames = 80;
const int kSplashFrames = 23;
} // namespace

void StartScreen_bowl::Animation::AddFrame(const std::string& name, int n) { AddFrame(name, n, Vector2(0, 0)); }

void StartScreen_bowl::Animation::AddFrame(const std::string& name, int n, const Vector2& offset) {
    const Box box = GUISkin::Skin()->Rect(name);
    // Fills the gap with copies of the last frame. After picture 1, a call with n = 7 adds five
    // copies and then puts the new picture at index 6. An empty list has nothing to copy, so its
    // first picture lands at index 0 whatever n is.
    while (!boxes.empty() && static_cast<int>(boxes.size()) < n - 1) {
        boxes.push_back(boxes.back());
        offsets.push_back(offsets.back());
    }
    boxes.push_back(box);
    offsets.push_back(offset);
}

void StartScreen_bowl::Animation::Play(GUIControl* c, bool playOnce) {
    if (IsAnimating()) Stop();
    control = c;
    control->Update += event_handler(this, &Animation::UpdateControl);
    time = 0.f;
    once = playOnce;
}

void StartScreen_bowl::Animation::Stop() {
    if (!control) return;
    control->Update -= event_handler(this, &Animation::UpdateControl);
    // Cleared before Finished fires, so a handler already finds IsAnimating() false.
    control = nullptr;
    Finished(this);
}

// Without frames there is nothing to show.
void StartScreen_bowl::Animation::UpdateControl(GUIControl::UpdateData data) {
    const int count = getFrameCount();
    if (count == 0) return;
    // Time is counted in frames, not seconds. At 16 frames per second a dt of 0.125 advances two
    // frames; with 16 frames, i = 16 wraps to f = 0, or ends the play if it runs once.
    time += framesPerSecond * data.dt;
    const int i = static_cast<int>(time);
    const int f = i % count;
    if (once && i >= count) {
        Stop();
        return;
    }
    if (!control) return;
    if (f != lastFrame) {
        lastFrame = f;
        // The handler runs in the middle of this method and control is used again below, so it
        // must not stop this animation.
        if (f == 0 && !once) Looped(this);
    }
    const Box& box = boxes[static_cast<size_t>(f)];
    control->Position = base + offsets[static_cast<size_t>(f)];
    control->TextureBox = box;
    // The size is taken afresh from the picture because ajustSize() scales what it finds; without
    // this the scale would build up from frame to frame.
    control->Size = GUISkin::Skin()->SizeFromRect(box);
    FitToScreenController::I()->ajustSize(control, 1.f);
    control->Pivot = Vector2(0.5f, 0.5f);
    control->MakeVisualizeDirty();
}

StartScreen_bowl::StartScreen_bowl(MENU_TYPE type) : StartScreenItem(type) {
    init();
    StartScreenController::I()->SwipeEvent += event_handler(this, &StartScreen_bowl::SwipeStarted);
}

// Nobody hears the animations stop: the leap's end must not leave the start screen from here.
StartScreen_bowl::~StartScreen_bowl() {
    if (StartScreenController* flow = StartScreenController::existing())
        flow->SwipeEvent -= event_handler(this, &StartScreen_bowl::SwipeStarted);
    for (Animation* a : {&idle, &secondIdle, &jump, &splashAnimation, &plantAnimation}) {
        a->Finished.Clear();
        a->Looped.Clear();
        a->Stop();
    }
    // The controls go only after the animations have stopped, since Stop() still unsubscribes from
    // the control's Update event.
    for (GUIControl* c : {plant, bowlBack, fish, splash, bowlFront, static_cast<GUIControl*>(shopButton)}) delete c;
    FlurryController::I()->ntf_nextpeer_use(true, false);
}

void StartScreen_bowl::init() {
    using StartScreenSprites::place;
    FitToScreenController* fit = FitToScreenController::I();
    h1 = kLiftShare * Globals::I()->getScreenHeight();
    const Vector2 centre(0.5f, 0.5f);
    const Vector2 inBowl(0.5f, kBowlHeight);

    bowlBack = new GUIControl();
    place(bowlBack, "Start menu/startscreen_bowl_back", centre, inBowl, nullptr, 1.f);
    bowlBack->Position = bowlBack->Position.Get() + Vector2(0, h1);
    plant = new GUIControl();
    place(plant, "Start menu/plant_0001", centre, Vector2(0.725f, 0.33f), bowlBack, 1.f);
    plant->Parent = bowlBack;
    fish = new GUIControl();
    place(fish, "Start menu/fish_0001", Vector2(0, 1.f), inBowl, nullptr, 1.f);
    splash = new GUIControl();
    StartScreenSprites::setSprite(splash, "Start menu/fish_jump_splash_0001");
    splash->Pivot = centre;
    splash->Position = bowlBack->Position.Get();
    fit->ajustSize(splash, 1.f);
    splash->Visible = false;
    bowlFront = new GUIControl();
    place(bowlFront, "Start menu/startscreen_bowl_front", centre, inBowl, nullptr, 1.f);
    bowlFront->Position = bowlFront->Position.Get() + Vector2(0, h1);
    for (GUIControl* c : {bowlBack, plant, fish, bowlFront}) c->PassThrough = true;
    for (GUIControl* c : {bowlBack, fish, splash, bowlFront}) c->Parent = holder;

    // Needs the controls placed and h1 set: the jump height comes from the front's fitted size,
    // and the splash and plant bases from positions fixed above.
    buildAnimations();
    idle.Looped += event_handler(this, &StartScreen_bowl::InBowlAnimLooped);
    jump.Finished += event_handler(this, &StartScreen_bowl::BlinkAnimationFinished);
    idle.Play(fish, false);
    plantAnimation.Play(plant, false);

    shopButton = new VXButton();
    place(shopButton, "Start menu/btn_shop", Vector2(0.5f, 0), Vector2(0.515f, 0), nullptr, 1.f);
    shopButton->Size = shopButton->Size.Get() * 0.85f;
    shopButton->Parent = holder;
    shopButton->Click += event_handler(this, &StartScreen_bowl::ShopButClicked);
}

void StartScreen_bowl::buildAnimations() {
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    const Vector2 lift(0, h1);
    // The idle pictures are the odd ones, each held for two frames.
    for (int i = 0; i < 8; ++i) {
        // For i = 1, picture fish_0003 fills indices 2 and 3. The second idle takes pictures 17 to
        // 31 in the same way.
        idle.AddFrame(frameName("fish", 2 * i + 1), 2 * i + 1, lift);
        idle.AddFrame(frameName("fish", 2 * i + 1), 2 * i + 2, lift);
        secondIdle.AddFrame(frameName("fish", 2 * i + 17), 2 * i + 1, lift);
        secondIdle.AddFrame(frameName("fish", 2 * i + 17), 2 * i + 2, lift);
    }
    // Sixteen frames at this rate make both idles last one second.
    idle.framesPerSecond = secondIdle.framesPerSecond = 16.f;
    idle.base = secondIdle.base = jump.base = Vector2(0.5f * w, 0.3f * h);

    // A front fitted to a height of 200 gives k = 0.49, so the rows of 300 raise the fish by 147
    // plus h1.
    const float k = kJumpUnit * bowlFront->Size.Get().y;
    for (const JumpRow& row : kJump)
        jump.AddFrame(frameName("fish_jump", row.number), row.number, Vector2(0, row.height * k + h1));
    // This frame ends the hold of picture 49 at index 48. Without it the next call would fill up
    // to frame 80 with copies of the fish still in sight. The hidden tail delays Finished: 80
    // frames at the default 60 per second take about 1.3 seconds.
    jump.AddFrame(frameName("fish_jump", 49), 50, kOutOfSight);
    jump.AddFrame(frameName("fish_jump", 49), kJumpFrames, kOutOfSight);

    for (int number = 1; number <= 21; number += 4) splashAnimation.AddFrame(frameName("fish_jump_splash", number), number);
    // The same two steps hide the splash from index 21 on and end it after 23 frames.
    splashAnimation.AddFrame(frameName("fish_jump_splash", 21), 22, kOutOfSight);
    splashAnimation.AddFrame(frameName("fish_jump_splash", 21), kSplashFrames, kOutOfSight);
    const Vector2 splashSize = GUISkin::Skin()->SizeFromRect("Start menu/fish_jump_splash_0021");
    splashAnimation.base = bowlBack->Position.Get() + Vector2(0, 0.5f * splashSize.y);

    // Pictures 1, 5 and so on up to 29 become eight consecutive frames, a loop of one second.
    for (int i = 0; i < 8; ++i) plantAnimation.AddFrame(frameName("plant", 4 * i + 1), i + 1);
    plantAnimation.framesPerSecond = 8.f;
    plantAnimation.base = plant->Position.Get();
}

// The flag is used up here, so the chance of a second idle is drawn once for a finished loop and
// not on each update.
void StartScreen_bowl::update() {
    if (!idleLoopEnded || jump.IsAnimating()) return;
    idleLoopEnded = false;
    if (MathHelper::Random() <= kSecondIdleChance) secondIdle.Play(fish, true);
}

void StartScreen_bowl::InBowlAnimLooped(Animation*) {
    // Loops that end under a second idle or the splash do not count, so a second idle is not
    // followed at once by another draw.
    if (!secondIdle.IsAnimating() && !splashAnimation.IsAnimating()) idleLoopEnded = true;
}

void StartScreen_bowl::SwipeStarted(StartScreenController*) { StartJump(); }

void StartScreen_bowl::StartJump() {
    // A press during the leap would otherwise send the session to the shop page.
    shopButton->Enabled = false;
    splash->Visible = true;
    splashAnimation.Play(splash, true);
    // Stopped so that it does not write to the fish alongside the jump. The first idle does keep
    // running, and the picture seen is that of the handler called last.
    secondIdle.Stop();
    jump.Play(fish, true);
}

void StartScreen_bowl::BlinkAnimationFinished(Animation*) {
    fish->Visible = false;
    // Only changes the flow's state; the scene is switched in the flow's next update, not inside
    // this fish's own Update event.
    StartScreenController::I()->ntf_unload();
}

void StartScreen_bowl::ShopButClicked(GUIControl::EventData*) {
    StartScreenController::I()->request_go_to_ingame_menu(MenuItem::MENU_GET_STARS);
}
