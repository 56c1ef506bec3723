#include "host/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "game/level/TextureSheet_obstacles.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/TextureCache.h"

namespace {

// The pictures a player tells apart: the fish, and whatever the river carries.
const char* const kFishAtlases[] = {"Atlas_tovik_HD.png", "Atlas_tovik.png", "Atlas_pingy_HD.png", "Atlas_pingy.png"};
const char* const kRiverAtlases[] = {
    "Atlas_obstacles_summer_HD.png", "Atlas_obstacles_summer.png", "Atlas_obstacles_fall_HD.png",
    "Atlas_obstacles_fall.png",      "Atlas_obstacles_winter_HD.png", "Atlas_obstacles_winter.png",
};

// The river's pictures a player has learnt, by their frame in the obstacle atlas; any other is harmless.
struct Picture {
    int first, last;
    Autoplay::Kind kind;
};
const Picture kPictures[] = {
    {0, 8, Autoplay::Pickup},    // power-ups and the boost
    {9, 16, Autoplay::Fire},     // flames
    {17, 19, Autoplay::Overhead}, // bridges
    {21, 21, Autoplay::Wall},    // cliffs
    {22, 54, Autoplay::Solid},   // long logs and piranhas
    {56, 57, Autoplay::Solid},   // rocks
    {66, 67, Autoplay::Solid},   // short logs
    {83, 125, Autoplay::Pickup}, // stars
};
const int kAtlasFrames = 128;

bool blocks(Autoplay::Kind k) { return k == Autoplay::Solid || k == Autoplay::Fire || k == Autoplay::Wall; }

// How far ahead of the fish a player looks, and how close an object must be to swipe over it, in
// screen heights.
const float kLookAhead = 0.45f;
const float kSwipeReach = 0.16f;
// What is nearer ahead than this, in screen heights, is level with the fish.
const float kBeside = 0.05f;
// How far flames rise above what burns, in screen heights.
const float kFlameHeight = 0.12f;
// How far a jump carries the fish, in screen heights: a bridge that near forbids one.
const float kJumpLength = 0.3f;
// Frames between swipes, and between taps while no fish is on the screen.
const long kSwipePause = 40;
const long kMenuPause = 75;
const float kMaxTilt = 0.5f;
// Frames of tilt without sideways motion that show a bank, and frames a bank is remembered.
const long kStuckFrames = 30;
const long kBankMemory = 240;
// A fish that has not moved for this many frames waits behind a dialog.
const long kStillFrames = 45;
// Frames a touch stays down for a swipe and for a tap.
const long kSwipeFrames = 4;
const long kTapFrames = 2;
// A player watches the maker's logos to their end before touching anything.
const long kSplashFrames = 400;
// Touch ids in turn, as few as a hand has fingers: the GUI follows only small ids.
const int kFingers = 4;

// What a player tries, in turn, while no run is on the screen: a swipe up the start screen, a tap on
// the play button at the bottom's middle (on a dialog, a tap beside its boxes, which hurries its
// countdown), and now and then the back key, which closes a message; pressed often it would walk the
// menus back to the quit dialog. Places in fractions of the screen.
enum MenuMove { SwipeUp, TapPlay, PressBack };
struct MenuTouch {
    MenuMove move;
    float x, y;
};
const MenuTouch kMenuTouches[] = {{SwipeUp, 0.5f, 0.8f}, {TapPlay, 0.5f, 0.94f}, {SwipeUp, 0.5f, 0.8f},
                                  {TapPlay, 0.5f, 0.94f}, {PressBack, 0.f, 0.f}};

const char* const kQuitCancel = "android_quit_btn_cancel.png";
// The continue offer's box; a tap beside it, on the dimmed river, hurries the offer's end.
const char* const kContinueBox = "GameOverContinue/bg";
const float kBesideOfferX = 0.5f, kBesideOfferY = 0.94f;

// The first of the files in the cache, and which of them it is.
const eng::Texture* firstLoaded(const char* const* files, size_t count, size_t* which = nullptr) {
    for (size_t i = 0; i < count; ++i)
        if (const eng::Texture* t = eng::TextureCache::get()->find(files[i])) {
            if (which) *which = i;
            return t;
        }
    return nullptr;
}

float clampUnit(float v) { return std::max(-1.f, std::min(1.f, v)); }

} // namespace

Autoplay::Autoplay(uint64_t seed, int w, int h, long n)
    : random(seed), width(static_cast<float>(w)), height(static_cast<float>(h)), noise(n) {}

Autoplay::Box Autoplay::onScreen(const eng::Node* node, const eng::Transform& world) const {
    const eng::Director* director = eng::Director::get();
    const float scale = director->getContentScaleFactor();
    const float top = director->getWinSize().height;
    const eng::Size s = node->getContentSize();
    const eng::Point corners[] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Point& c : corners) {
        const eng::Point p = world.apply(c);
        const float x = p.x * scale, y = (top - p.y) * scale;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

Autoplay::Kind Autoplay::kindOf(const eng::Sprite* sprite, bool hd) const {
    const eng::Rect& r = sprite->getTextureRect();
    // Places in the small atlas fall on half pixels.
    const auto half = [](float v) { return static_cast<uint64_t>(v * 2.f); };
    const uint64_t key = half(r.origin.x) << 42 ^ half(r.origin.y) << 21 ^ half(r.size.width) ^ (hd ? 1ull << 63 : 0);
    const auto known = kinds.find(key);
    if (known != kinds.end()) return known->second;
    Kind kind = Harmless;
    // The frame whose place in the large atlas holds the picture's middle; a frame of a pixel is none.
    const float toHd = hd ? 1.f : 2.f;
    const eng::Point middle((r.origin.x + r.size.width / 2) * toHd, (r.origin.y + r.size.height / 2) * toHd);
    for (int frame = 0; frame < kAtlasFrames && r.size.width > 1.f; ++frame) {
        if (!TextureSheet_obstacles::getRectHD(frame).contains(middle)) continue;
        for (const Picture& p : kPictures)
            if (frame >= p.first && frame <= p.last) kind = p.kind;
        break;
    }
    kinds.emplace(key, kind);
    return kind;
}

// `parent` takes the parent's points to the screen's, `batch` those of the batch the node is drawn in.
void Autoplay::collect(const eng::Node* node, const eng::Transform& parent, const eng::Transform& batch,
                       const Atlases& atlases, Sight* sight) const {
    if (!node->isVisible()) return;
    const eng::Transform world = parent * node->nodeToParentTransform();
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const eng::Texture* t = sprite && sprite->getOpacity() > 0 ? sprite->getTexture() : nullptr;
    if (t && t == atlases.quitCancel) {
        sight->quitAsked = true;
        sight->quitCancel = onScreen(node, world);
    }
    if (t && (t == atlases.fish || t == atlases.river)) {
        const Box box = onScreen(node, world);
        const bool shown = box.right > 0 && box.left < width && box.bottom > 0 && box.top < height;
        const float area = (box.right - box.left) * (box.bottom - box.top);
        const eng::Point at = world.apply(eng::Point());
        if (!shown && t == atlases.fish) sight->fishAway = true;
        if (shown) {
            sight->places.push_back(at.x);
            sight->places.push_back(at.y);
        }
        // The fish is the largest picture of its atlas: eyes and rings sit on it.
        if (shown && t == atlases.fish && area > sight->fishArea) {
            sight->fishSeen = true;
            sight->fish = box;
            sight->fishArea = area;
            // The fish's place on the river: in the points of the batch it is drawn in.
            const eng::Transform toBatch = batch.inverse();
            const eng::Point c = toBatch.apply(at);
            const eng::Point step = toBatch.apply(world.apply(eng::Point(1.f, 0.f)));
            sight->riverX = c.x;
            sight->riverPerPixel = std::fabs(step.x - c.x) / eng::Director::get()->getContentScaleFactor();
        } else if (shown && t == atlases.river) {
            const Kind kind = kindOf(sprite, atlases.riverHd);
            if (kind != Harmless) sight->objects.push_back({box, kind});
        }
    }
    // The toolkit's controls are no nodes: its layer is looked into for the offer, while the run's atlas with
    // the offer's box is the one loaded.
    GUISkin* skin = GUISkin::Skin();
    if (const auto* gui = dynamic_cast<const GUISystem*>(node); gui && skin->Atlas()->Has(kContinueBox))
        lookAtGui(const_cast<GUISystem*>(gui)->Root(), skin->Rect(kContinueBox), sight);
    const eng::Transform& inner = dynamic_cast<const eng::SpriteBatch*>(node) ? world : batch;
    for (const eng::Node* child : node->getChildren()) collect(child, world, inner, atlases, sight);
}

void Autoplay::lookAtGui(const GUIControl* control, const ::Box& offerBox, Sight* sight) const {
    if (!control->Visible.Get()) return;
    if (control->TextureBox.Get() == offerBox) sight->continueOffered = true;
    for (int i = 0; i < control->Children.Count(); ++i) lookAtGui(control->Children.Get(i), offerBox, sight);
}

Autoplay::Sight Autoplay::look() const {
    Sight sight;
    const eng::Scene* scene = eng::Director::get()->getRunningScene();
    if (!scene) return sight;
    size_t river = 0;
    const Atlases atlases{firstLoaded(kFishAtlases, std::size(kFishAtlases)),
                          firstLoaded(kRiverAtlases, std::size(kRiverAtlases), &river), river % 2 == 0,
                          eng::TextureCache::get()->find(kQuitCancel)};
    const eng::Transform none = eng::Transform::identity();
    collect(scene, none, none, atlases, &sight);
    sight.fishAway = sight.fishAway && !sight.fishSeen;
    return sight;
}

float Autoplay::danger(const Sight& sight, float x) const {
    const float half = (sight.fish.right - sight.fish.left) * 0.5f;
    float total = 0.f;
    for (const Object& o : sight.objects) {
        if (o.box.right < x - half || o.box.left > x + half) continue;
        const float ahead = sight.fish.top - o.box.bottom;
        if (o.box.top > sight.fish.bottom || ahead > kLookAhead * height) continue;
        const float nearness = 1.f + (1.f - std::max(0.f, ahead) / (kLookAhead * height)) * 3.f;
        // What is level with the fish is not to be swum into; what lies ahead is jumped or dived,
        // except a cliff.
        if (o.kind == Pickup) total -= 0.1f * nearness;
        else if (blocks(o.kind) && ahead < kBeside * height) total += 10.f;
        else if (o.kind == Wall) total += 4.f * nearness;
        else if (blocks(o.kind)) total += 0.3f * nearness;
    }
    return total;
}

void Autoplay::tilt(long frame, float x, std::vector<InputScript::Event>* out) {
    if (std::fabs(x - lastTilt) < 0.05f && frame % 15 != 0) return;
    lastTilt = x;
    out->push_back({frame, InputScript::Tilt, 0, x, 0.f});
}

void Autoplay::swipe(long frame, float x, float y, float dx, float dy) {
    const int id = nextTouchId;
    nextTouchId = (nextTouchId + 1) % kFingers;
    planned.push_back({frame, InputScript::Down, id, x, y});
    planned.push_back({frame + kSwipeFrames / 2, InputScript::Move, id, x + dx * 0.5f, y + dy * 0.5f});
    planned.push_back({frame + kSwipeFrames, InputScript::Up, id, x + dx, y + dy});
}

void Autoplay::tap(long frame, float x, float y) {
    const int id = nextTouchId;
    nextTouchId = (nextTouchId + 1) % kFingers;
    planned.push_back({frame, InputScript::Down, id, x, y});
    planned.push_back({frame + kTapFrames, InputScript::Up, id, x, y});
}

void Autoplay::learnBanks(long frame, float riverX) {
    const bool pushing = std::fabs(lastTilt) > 0.3f;
    if (!pushing || std::fabs(riverX - pushFrom) > 3.f) {
        pushFrom = riverX;
        pushSince = frame;
        return;
    }
    if (frame - pushSince < kStuckFrames) return;
    if (lastTilt > 0.f) {
        bankRight = riverX;
        bankRightUntil = frame + kBankMemory;
    } else {
        bankLeft = riverX;
        bankLeftUntil = frame + kBankMemory;
    }
    pushSince = frame;
}

bool Autoplay::blocked(long frame, float riverX) const {
    return (frame < bankRightUntil && riverX > bankRight) || (frame < bankLeftUntil && riverX < bankLeft);
}

void Autoplay::steer(long frame, const Sight& sight, std::vector<InputScript::Event>* out) {
    const float fishX = sight.fish.centreX();
    learnBanks(frame, sight.riverX);
    const auto riverAt = [&](float x) { return sight.riverX + (x - fishX) * sight.riverPerPixel; };
    // The clearest lane ahead, with a little cost for the way there.
    float bestX = fishX, bestCost = danger(sight, fishX);
    for (int i = 0; i <= 24; ++i) {
        const float x = width * (0.08f + 0.84f * i / 24.f);
        const float way = 2.f * std::fabs(x - fishX) / width;
        const float cost = danger(sight, x) + way + (blocked(frame, riverAt(x)) ? 10.f : 0.f);
        if (cost < bestCost) {
            bestCost = cost;
            bestX = x;
        }
    }
    // With its lane clear a player holds the phone flat: leaning on the banks slows the fish.
    tilt(frame, clampUnit((bestX - fishX) / (0.2f * width)) * kMaxTilt, out);
    if (frame - lastSwipe < kSwipePause) return;
    // What lies close ahead in the fish's lane, flames standing above what burns: a dive under flames, a
    // jump over the rest, never a jump into a bridge. Sideways the tilt steers: a sidestep needs an ability
    // from the shop.
    bool near[Wall + 1] = {};
    const float margin = 0.5f * (sight.fish.right - sight.fish.left);
    for (const Object& o : sight.objects) {
        const float ahead = sight.fish.top - o.box.bottom;
        const float above = o.kind == Fire ? kFlameHeight : o.kind == Overhead ? kJumpLength : 0.f;
        const float reach = (kSwipeReach + above) * height;
        // Till the fish is past it: a bridge forbids a jump, and a log drifting in from the side asks for one.
        const bool passed = o.box.top > sight.fish.bottom;
        const bool inLane = o.box.right > sight.fish.left - margin && o.box.left < sight.fish.right + margin;
        near[o.kind] = near[o.kind] || (!passed && ahead < reach && inLane);
    }
    if (!near[Solid]) return;
    const float x = width * 0.5f, y = height * 0.75f, reach = 0.12f * height;
    if (near[Fire]) swipe(frame, x, y - reach, 0.f, reach);
    else if (!near[Overhead]) swipe(frame, x, y, 0.f, -reach);
    else return;
    lastSwipe = frame;
}

void Autoplay::leaveMenus(long frame) {
    if (frame < kSplashFrames || frame - lastMenuAction < kMenuPause) return;
    lastMenuAction = frame;
    const MenuTouch& m = kMenuTouches[menuStep];
    menuStep = (menuStep + 1) % static_cast<int>(std::size(kMenuTouches));
    switch (m.move) {
    case SwipeUp: swipe(frame, m.x * width, m.y * height, 0.f, -0.35f * height); break;
    case TapPlay: tap(frame, m.x * width, m.y * height); break;
    case PressBack: planned.push_back({frame, InputScript::Back, 0, 0.f, 0.f}); break;
    }
}

void Autoplay::addNoise(long frame, std::vector<InputScript::Event>* out) {
    if (noise <= 0 || static_cast<long>(random() % 1000) >= noise) return;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float x = unit(random) * width, y = unit(random) * height;
    // No back key: on the start screen it asks to quit, and a random tap may say yes.
    switch (random() % 7) {
    case 0:
    case 1: out->push_back({frame, InputScript::Tilt, 0, unit(random) * 2.f - 1.f, unit(random) * 2.f - 1.f}); break;
    case 2:
    case 3: tap(frame, x, y); break;
    default: swipe(frame, x, y, (unit(random) - 0.5f) * width, (unit(random) - 0.5f) * height); break;
    }
}

// A dialog is answered by one tap now and then, and nothing else is touched meanwhile.
void Autoplay::answerDialog(long frame, float x, float y) {
    if (frame - lastMenuAction < kMenuPause) return;
    lastMenuAction = frame;
    tap(frame, x, y);
}

std::vector<InputScript::Event> Autoplay::decide(long frame) {
    std::vector<InputScript::Event> out;
    const Sight sight = look();
    lastDecided = frame;
    if (!sight.fishAway) awaySince = -1;
    else if (awaySince < 0) awaySince = frame;
    // Asked whether to quit, a player says no; offered a continue, they keep their stars.
    if (sight.quitAsked) {
        answerDialog(frame, sight.quitCancel.centreX(), sight.quitCancel.centreY());
        return takeDue(frame);
    }
    if (sight.continueOffered) {
        answerDialog(frame, kBesideOfferX * width, kBesideOfferY * height);
        return takeDue(frame);
    }
    if (!sight.fishSeen || sight.places != lastPlaces) stillSince = frame;
    lastPlaces = sight.places;
    if (sight.fishSeen && frame - stillSince < kStillFrames) {
        lastFishFrame = frame;
        steer(frame, sight, &out);
    } else if (frame - lastFishFrame > kStillFrames || sight.fishSeen) {
        leaveMenus(frame);
    }
    addNoise(frame, &out);
    std::vector<InputScript::Event> due = takeDue(frame);
    due.insert(due.end(), out.begin(), out.end());
    return due;
}

// Touches planned on earlier frames, due now, in the order they were planned.
std::vector<InputScript::Event> Autoplay::takeDue(long frame) {
    std::stable_sort(planned.begin(), planned.end(),
                     [](const InputScript::Event& a, const InputScript::Event& b) { return a.frame < b.frame; });
    size_t due = 0;
    while (due < planned.size() && planned[due].frame <= frame) ++due;
    std::vector<InputScript::Event> out(planned.begin(), planned.begin() + static_cast<long>(due));
    planned.erase(planned.begin(), planned.begin() + static_cast<long>(due));
    return out;
}
