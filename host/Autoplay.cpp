#include "host/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/TextureSheet_obstacles.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TileMapNode.h"

namespace {

// The pictures a player tells apart: the fish, and whatever the river carries.
const std::string kFishAtlases[] = {"Atlas_tovik_HD.png", "Atlas_tovik.png", "Atlas_pingy_HD.png", "Atlas_pingy.png"};
const std::string kRiverAtlases[] = {
    "Atlas_obstacles_summer_HD.png", "Atlas_obstacles_summer.png", "Atlas_obstacles_fall_HD.png",
    "Atlas_obstacles_fall.png",      "Atlas_obstacles_winter_HD.png", "Atlas_obstacles_winter.png",
};

// The river's pictures a player has learnt, by their frame in the obstacle atlas; any other is harmless.
struct Picture {
    int first, last;
    Autoplay::Kind kind;
};
const Picture kPictures[] = {
    {0, 7, Autoplay::Pickup},       // power-ups and the boost
    {9, 16, Autoplay::Fire},        // flames
    {17, 19, Autoplay::Overhead},   // bridges
    {21, 21, Autoplay::Wall},       // cliffs
    {22, 23, Autoplay::Log},        // long logs
    {24, 54, Autoplay::Rock},       // piranhas
    {56, 57, Autoplay::Rock},       // rocks
    {58, 62, Autoplay::Reed},       // plants: a reed bed may hide stones, so they are jumped or passed
    {66, 67, Autoplay::Log},        // short logs
    {68, 70, Autoplay::Reed},       // more plants
    {83, 89, Autoplay::StarAir},    // orange stars, above, on and under the water
    {90, 96, Autoplay::Pickup},
    {97, 104, Autoplay::StarUnder},
    {105, 111, Autoplay::StarAir},  // stars, the same
    {112, 118, Autoplay::Pickup},
    {119, 125, Autoplay::StarUnder},
};
const int kAtlasFrames = 128;

bool blocks(Autoplay::Kind k) {
    return k == Autoplay::Rock || k == Autoplay::Reed || k == Autoplay::Log || k == Autoplay::Fire ||
           k == Autoplay::Wall;
}
bool isStar(Autoplay::Kind k) { return k == Autoplay::Pickup || k == Autoplay::StarAir || k == Autoplay::StarUnder; }

// The fish's pictures are this many times taller than wide; its rings and eyes are round.
const float kFishShape = 1.8f;
// What is nearer ahead than this, in screen heights, is level with the fish.
const float kBeside = 0.05f;
// Frames after a swipe during which a jump holds the fish above the water and a dive under it; a few at
// either end are left as a margin, and a move is begun once a danger is this many frames away.
const float kJumpFrom = 6, kJumpTo = 68, kDiveFrom = 5, kDiveTo = 48;
const float kActWithin = 11, kActEarly = 32;
// How far the fish steers aside in a frame, in view pixels, and the steps across in which other lanes are
// looked at, in screen widths.
const float kSideReach = 5.f, kRoamStep = 1.f / 12.f;
// What a death costs a move, and what one that lands wholly beyond the screen's top costs: less than a star,
// so it only tells apart moves that are otherwise alike, and a move for a star is still made.
const float kDeath = 100.f, kUnseenLanding = 0.5f;
// How far past its end a move is checked: the fish is at the surface then, and needs a few frames for the next.
const float kAfterMove = 8;
// The fish's body within its picture: a margin on either side, and its front and back in fractions of the
// picture's height from its top.
const float kBodySide = 0.15f, kBodyFront = 0.1f, kBodyBack = 0.42f;
// How far beside the fish's body what kills at the surface is still feared where a move comes down, in fish
// widths: the fish drifts while in the air or under water.
const float kLandingSide = 0.05f;
// The part of a river picture's height at its top and at its bottom that does not touch; what hides under a
// reed bed reaches this part of a plant's size beyond its picture, every way.
const float kPictureMargin = 0.15f, kReedReach = 0.3f;
// A bridge's ends hang out over the water beyond their planks' picture, by this part of a plank's width: a jump
// beside a bridge's end still meets it.
const float kBridgeReach = 0.7f;
// How far beside its picture, across the river, a picture of `width` touches.
float reachBeside(Autoplay::Kind k, float width) {
    return k == Autoplay::Reed ? kReedReach * width : k == Autoplay::Overhead ? kBridgeReach * width : 0.f;
}
// The rows on which the banks are looked at, in screen heights above the fish's middle (up to about where the way
// planned ahead reaches), and how much of the fish's width it keeps off them.
const float kBankRows[] = {0.f, 0.12f, 0.25f, 0.4f, 0.55f};
const float kBankMargin = 0.4f;
// Frames between jumps or dives made for their own sake.
const long kFreeMoveEvery = 240;
// What a lane costs where a move is due, one where no move passes what comes (far more than any line of stars
// is worth: a line leading into it drew the fish on into a row it could not pass) and, at each step, one
// holding a cliff.
const float kMoveLane = 8.f, kNoWayLane = 1000.f, kDeadlyLane = 30.f;
// The fish's way ahead is planned over lanes across the screen in steps of a few frames: each step of a lane
// costs this much where an obstacle a move passes lies in it, and where the fish would leave the water.
const int kAimLanes = 25, kAimSteps = 10;
// The most lanes a lane is reached from in a step.
const int kAimLinks = 8;
const float kAimStep = 8.f, kBlockStep = 0.1f, kDryLane = 10.f;
// What a lane costs where the fish, in a move it cannot end, is bound to meet what kills it: no star is worth it.
const float kBoundLane = 300.f;
// Till the river's pace is known, the pace assumed, in view pixels a frame.
const float kPaceGuess = 8.f;
// The most the pace is believed to grow or fall in a frame.
const float kPaceRise = 1.3f;
// How much a star or pickup ahead draws the fish, against what a jumpable obstacle costs.
const float kStarPull = 2.f;
// Frames from a prompt's first sight to its swipes: a dive then still holds when the chaser's net comes down;
// the first is made later where a move still holds the fish, the second is a last chance.
const long kArrowSwipes[] = {20, 44};
const long kArrowFrames = 72;
// Frames from a swipe's touch to the first on which the next swipe's lift is taken: a move begins as the finger
// lifts and ends a few frames after these, and a lift before its end is lost. The next is swiped as soon as these
// have passed: two rows close together may leave the fish no more than a frame at the surface between moves.
const long kJumpFrames = 72, kDiveFrames = 52, kMoveMargin = 3;
// Frames between taps while no fish is on the screen.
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

const std::string kQuitCancel = "android_quit_btn_cancel.png";
const std::string kPromptArrow = "tutorial/arrow";
// The buttons of the menus' atlases the player looks for, and how many game overs lie between two visits of
// the start screen.
const std::string kButtonPictures[Autoplay::Buttons] = {
    "score menu/btn_main_menu", "Start menu/btn_options", "score menu/counter_container", "shop menu/btn_upgrade",
    "xmas/menu1/btn_play",      "xmas/menu2/xmas_start_btn", "xmas/menu2/btn_back",
    "inCommon/btn_close",       "inCommon/present_01"};
const int kGameOversPerVisit = 3;
// Every so many game overs, the advent day the calendar offers is played.
const int kGameOversPerAdvent = 4;
// An errand's steps from the score page, in turn: the shop is the score page's next page, the advent calendar
// three pages on. A step's button not in sight within a while ends the errand.
struct ErrandStep {
    bool turn; // a page turned, else the button tapped
    Autoplay::Button button;
    bool last;
};
const ErrandStep kErrandSteps[] = {
    {true, Autoplay::ShopBuy, false},    {false, Autoplay::ShopBuy, true},
    {true, Autoplay::AdventPlay, false}, {true, Autoplay::AdventPlay, false},
    {true, Autoplay::AdventPlay, false}, {false, Autoplay::AdventPlay, false},
    {false, Autoplay::AdventStart, true},
};
const int kToShop = 0, kToAdvent = 2;
const long kErrandPatience = 400, kAdventWayBack = 2000;
// The continue offer's box; a tap beside it, on the dimmed river, hurries the offer's end.
const std::string kContinueBox = "GameOverContinue/bg";
const float kBesideOfferX = 0.5f, kBesideOfferY = 0.94f;

// The first of the files in the cache, and which of them it is.
const eng::Texture* firstLoaded(const std::string* files, size_t count, size_t* which = nullptr) {
    for (size_t i = 0; i < count; ++i)
        if (const eng::Texture* t = eng::TextureCache::get()->find(files[i])) {
            if (which) *which = i;
            return t;
        }
    return nullptr;
}

float clampUnit(float v) { return std::max(-1.f, std::min(1.f, v)); }

// The box in view pixels around the corners of a `w` x `h` rectangle, each taken to the scene's points; `scale`
// and `top`: the screen's pixels a point and its height in points.
template <typename ToScene>
Autoplay::Box boxOnScreen(float w, float h, float scale, float top, ToScene toScene) {
    const eng::Point corners[] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    Autoplay::Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Point& c : corners) {
        const eng::Point p = toScene(c);
        const float x = p.x * scale, y = (top - p.y) * scale;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

} // namespace

// The prompt's arrow, and the buttons (bit b for `Button` b) that take taps, in the order the walk met them.
struct Autoplay::Controls {
    struct Found {
        GUIControl* control;
        bool arrow;
        unsigned buttons;
    };
    const GUIControl* root;
    bool offer;
    std::vector<Found> found;
};

// The pictures looked for, as the menus' atlas `atlas` held them at `GUIAtlas::Changes` `atlasChanges` (the
// buttons', then the offer's and the arrow's), and the trees' walks for those at `GUIControl::ShownVersion`
// `version`.
struct Autoplay::KeptControls {
    const GUIAtlas* atlas = nullptr;
    unsigned long atlasChanges = 0;
    ::Box pictures[Buttons + 2] = {};
    bool known[Buttons + 2] = {};
    std::vector<Controls> trees;
    unsigned long version = 0;
};

// What a layer's cell holds, as a look at its banks needs it.
enum EdgeCell : uint8_t { kTile = 1, kLeftEdge = 2, kRightEdge = 4 };

// A layer's tiles never change: the cells of each row looked at are read once, for as long as the layer is the
// one drawn there and has the same map (a layer made anew, though at the same place in memory, shows another
// placement stamp; so does one moved, which is only read again).
struct Autoplay::KeptEdges {
    const eng::TileMapLayer* layer;
    uint64_t stamp;
    const eng::Node* map;
    std::vector<bool> rowsRead;
    std::vector<uint8_t> cells; // `EdgeCell`s, rows from the top
};

Autoplay::Autoplay(uint64_t seed, int w, int h, long n)
    : random(seed), width(static_cast<float>(w)), height(static_cast<float>(h)), noise(n),
      kept(std::make_unique<KeptControls>()) {}

Autoplay::~Autoplay() = default;

Autoplay::Box Autoplay::onScreen(const eng::Node* node, const eng::Transform& world) const {
    const eng::Size s = node->getContentSize();
    return boxOnScreen(s.width, s.height, pointScale, pointTop, [&](const eng::Point& p) { return world.apply(p); });
}

// A picture's corners lie no farther from its origin than its sides' lengths across and down: one beyond the screen
// by more than those and a pixel is off the screen. Inline: asked of every picture the look meets.
inline bool Autoplay::farOff(const eng::Node* node, const eng::Transform& world) const {
    const eng::Size& s = node->getContentSize();
    const float y = (pointTop - world.ty) * pointScale;
    const float down = (std::fabs(world.b) * s.width + std::fabs(world.d) * s.height) * pointScale + 1.f;
    if (y + down < 0 || y - down > height) return true;
    const float x = world.tx * pointScale;
    const float across = (std::fabs(world.a) * s.width + std::fabs(world.c) * s.height) * pointScale + 1.f;
    return x + across < 0 || x - across > width;
}

void Autoplay::findControls(GUIControl* control, const Atlases& atlases, Controls* controls) const {
    if (!control->Visible.Get()) return;
    // Read once: a property's read is no plain load, and every control is matched against every picture.
    const ::Box picture = control->TextureBox.Get();
    if (atlases.offer && picture == *atlases.offer) controls->offer = true;
    Controls::Found found{control, atlases.arrow && picture == *atlases.arrow, 0};
    if (control->Enabled.Get())
        for (int b = 0; b < Buttons; ++b)
            if (atlases.buttons[b] && picture == *atlases.buttons[b]) found.buttons |= 1u << b;
    if (found.arrow || found.buttons) controls->found.push_back(found);
    for (int i = 0; i < control->Children.Count(); ++i) findControls(control->Children.Get(i), atlases, controls);
}

// The GUI's points are the scene's.
void Autoplay::collectButtons(GUIControl* root, const Atlases& atlases, Sight* sight) const {
    if (kept->version != GUIControl::ShownVersion()) kept->trees.clear();
    kept->version = GUIControl::ShownVersion();
    auto tree = std::find_if(kept->trees.begin(), kept->trees.end(), [&](const Controls& c) { return c.root == root; });
    if (tree == kept->trees.end()) {
        kept->trees.push_back({root, false, {}});
        findControls(root, atlases, &kept->trees.back());
        tree = kept->trees.end() - 1;
    }
    if (tree->offer) sight->continueOffered = true;
    for (const Controls::Found& c : tree->found) {
        if (c.arrow) {
            sight->arrowShown = true;
            sight->arrowDown = c.control->Transform.Get().m11 < 0.f;
        }
        for (int b = 0; b < Buttons; ++b) {
            if (!(c.buttons & 1u << b)) continue;
            const Vector2 size = c.control->Size.Get();
            const Box box = boxOnScreen(size.x, size.y, pointScale, pointTop, [&](const eng::Point& p) {
                const Vector2 v = c.control->LocalToWorld(Vector2(p.x, p.y));
                return eng::Point(v.x, v.y);
            });
            const bool inView =
                box.centreX() > 0 && box.centreX() < width && box.centreY() > 0 && box.centreY() < height;
            if (inView && (!sight->shown[b] || box.top < sight->button[b].top)) {
                sight->shown[b] = true;
                sight->button[b] = box;
            }
        }
    }
}

Autoplay::Kind Autoplay::kindOf(const eng::Sprite* sprite, bool hd) const {
    const eng::Rect& r = sprite->getTextureRect();
    // Places in the small atlas fall on half pixels.
    const auto half = [](float v) { return static_cast<uint64_t>(v * 2.f); };
    const uint64_t key = half(r.origin.x) << 42 ^ half(r.origin.y) << 21 ^ half(r.size.width) ^ (hd ? 1ull << 63 : 0);
    // A row of stars shows one picture many times over.
    if (key == lastKind.first && !kinds.empty()) return lastKind.second;
    const auto known = kinds.find(key);
    if (known != kinds.end()) {
        lastKind = *known;
        return known->second;
    }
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
    lastKind = {key, kind};
    return kind;
}

// `parent` takes the parent's points to the screen's, `batch` those of the batch the node is drawn in.
void Autoplay::collect(const eng::Node* node, const eng::Transform& parent, const eng::Transform& batch,
                       const Atlases& atlases, Sight* sight) const {
    if (!node->isVisible()) return;
    const eng::NodeKind kind = node->getNodeKind();
    // The menus' controls compute their places lazily.
    if (kind == eng::NodeKind::Plain && drawsGui(node))
        collectButtons(const_cast<GUISystem*>(static_cast<const GUISystem*>(node))->Root(), atlases, sight);
    const auto* sprite = kind == eng::NodeKind::Sprite ? static_cast<const eng::Sprite*>(node) : nullptr;
    const eng::Texture* t = sprite && sprite->getOpacity() > 0 ? sprite->getTexture() : nullptr;
    // Most of a scene's nodes are pictures of no interest with nothing under them: their places are not needed.
    const bool seen = t && (t == atlases.quitCancel || t == atlases.fish || t == atlases.river);
    const bool tiles = kind == eng::NodeKind::TileMapLayer;
    if (!seen && !tiles && node->getChildren().empty()) return;
    const eng::Transform world = parent * node->nodeToParentTransform();
    if (t && t == atlases.quitCancel) {
        sight->quitAsked = true;
        sight->quitCancel = onScreen(node, world);
    }
    const bool picture = t && (t == atlases.fish || t == atlases.river);
    // Most of the river's pictures lie beyond the screen's top, not yet shown.
    if (picture && farOff(node, world)) {
        if (t == atlases.fish) sight->fishAway = true;
    } else if (picture) {
        const Box box = onScreen(node, world);
        const bool shown = box.right > 0 && box.left < width && box.bottom > 0 && box.top < height;
        const float area = (box.right - box.left) * (box.bottom - box.top);
        const eng::Point at = world.apply(eng::Point());
        if (!shown && t == atlases.fish) sight->fishAway = true;
        if (shown) {
            sight->places.push_back(at.x);
            sight->places.push_back(at.y);
        }
        // The fish is the largest picture of its atlas that is shaped like a fish, tall and narrow: eyes sit on
        // it, and the rings of its power-ups, swelling as they start, may outgrow it.
        const eng::Size frame = sprite->getTextureRect().size;
        const bool fishShaped = frame.height > kFishShape * frame.width;
        if (shown && t == atlases.fish && fishShaped && area > sight->fishArea) {
            sight->fishSeen = true;
            sight->fish = box;
            sight->fishArea = area;
            // The fish's place on the river: in the points of the batch it is drawn in.
            const eng::Transform toBatch = batch.inverse();
            const eng::Point c = toBatch.apply(at);
            const eng::Point step = toBatch.apply(eng::Point(at.x + 1.f, at.y));
            sight->riverX = c.x;
            sight->riverY = c.y;
            sight->riverPerPixel = std::fabs(step.x - c.x) / pointScale;
        } else if (shown && t == atlases.river) {
            const Kind kind = kindOf(sprite, atlases.riverHd);
            if (kind != Harmless) sight->objects.push_back({box, kind});
        }
    }
    if (tiles) sight->banks.emplace_back(static_cast<const eng::TileMapLayer*>(node), world);
    const eng::Transform& inner = kind == eng::NodeKind::SpriteBatch ? world : batch;
    for (const eng::Node* child : node->getChildren()) collect(child, world, inner, atlases, sight);
}

const uint8_t* Autoplay::edgeCells(const eng::TileMapLayer* layer, const eng::TileMapNode* map, int row) const {
    auto kept = std::find_if(keptEdges.begin(), keptEdges.end(), [&](const KeptEdges& k) {
        return k.layer == layer && k.stamp == layer->getPlacementStamp() && k.map == map;
    });
    const eng::Size tiles = layer->getLayerSize();
    const int width = static_cast<int>(tiles.width), height = static_cast<int>(tiles.height);
    if (kept == keptEdges.end()) {
        keptEdges.push_back({layer, layer->getPlacementStamp(), map,
                             std::vector<bool>(static_cast<size_t>(height)),
                             std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height))});
        kept = keptEdges.end() - 1;
    }
    uint8_t* cells = &kept->cells[static_cast<size_t>(row) * static_cast<size_t>(width)];
    if (kept->rowsRead[static_cast<size_t>(row)]) return cells;
    kept->rowsRead[static_cast<size_t>(row)] = true;
    // The water between the banks is mostly one tile over and over: its properties are looked up once.
    static const std::string sideNames[] = {"border_left", "border_right"};
    uint32_t lastGid = 0;
    uint8_t lastEdges = 0;
    for (int c = 0; c < width; ++c) {
        const uint32_t gid = layer->getTileGid(c, row);
        if (!gid || gid != lastGid) {
            const eng::TextProperties* properties = map->getPropertiesOfGid(gid);
            lastGid = gid;
            lastEdges = properties ? (properties->count(sideNames[0]) ? kLeftEdge : 0) |
                                         (properties->count(sideNames[1]) ? kRightEdge : 0)
                                   : 0;
        }
        cells[c] = static_cast<uint8_t>((gid ? kTile : 0) | lastEdges);
    }
    return cells;
}

// The bank's edge tiles say which side the water lies on.
bool Autoplay::edgesAt(const eng::TileMapLayer* layer, const eng::Transform& world, const eng::Transform& toLayer,
                       float x, float y, float* left, float* right) const {
    const eng::Node* parent = layer->getParent();
    if (!parent || parent->getNodeKind() != eng::NodeKind::TileMapNode) return false;
    const auto* map = static_cast<const eng::TileMapNode*>(parent);
    const float scale = pointScale, top = pointTop;
    const eng::Point p = toLayer.apply(eng::Point(x / scale, top - y / scale));
    const eng::Size tile = map->getTileSize(), tiles = layer->getLayerSize();
    const int column = static_cast<int>(std::floor(p.x / tile.width));
    const int row = static_cast<int>(std::floor(tiles.height - p.y / tile.height));
    if (row < 0 || row >= tiles.height || column < 0 || column >= tiles.width) return false;
    const uint8_t* cells = edgeCells(layer, map, row);
    if (!(cells[column] & kTile)) return false;
    const auto toScreen = [&](float c) { return world.apply(eng::Point(c * tile.width, p.y)).x * scale; };
    const int width = static_cast<int>(tiles.width);
    int l = column, r = column;
    while (l >= 0 && !(cells[l] & kLeftEdge)) --l;
    while (r < width && !(cells[r] & kRightEdge)) ++r;
    *left = l >= 0 ? toScreen(static_cast<float>(l + 1)) : -1e9f;
    *right = r < width ? toScreen(static_cast<float>(r)) : 1e9f;
    return true;
}

void Autoplay::seeBanks(Sight* sight) const {
    bankInverses.clear();
    for (const auto& bank : sight->banks) bankInverses.push_back(bank.second.inverse());
    const float x = sight->fish.centreX();
    for (float rows : kBankRows) {
        Sight::Water water{sight->fish.centreY() - rows * height, -1e9f, 1e9f};
        for (size_t i = 0; i < sight->banks.size(); ++i)
            if (edgesAt(sight->banks[i].first, sight->banks[i].second, bankInverses[i], x, water.y, &water.left,
                        &water.right))
                break;
        sight->water.push_back(water);
    }
    // The layers no longer drawn are let go.
    keptEdges.erase(std::remove_if(keptEdges.begin(), keptEdges.end(),
                                   [&](const KeptEdges& k) {
                                       return std::none_of(sight->banks.begin(), sight->banks.end(), [&](const auto& b) {
                                           return b.first == k.layer && b.first->getPlacementStamp() == k.stamp;
                                       });
                                   }),
                    keptEdges.end());
}

// A scene holds nodes of a few classes besides the engine's: a look at their type is far cheaper than a cast.
bool Autoplay::drawsGui(const eng::Node* node) const {
    const std::type_info* type = &typeid(*node);
    // Nodes of one class mostly come in runs.
    if (!nodeClasses.empty() && nodeClasses[lastClass].first == type) return nodeClasses[lastClass].second;
    for (size_t i = 0; i < nodeClasses.size(); ++i)
        if (nodeClasses[i].first == type) {
            lastClass = i;
            return nodeClasses[i].second;
        }
    const bool gui = dynamic_cast<const GUISystem*>(node) != nullptr;
    lastClass = nodeClasses.size();
    nodeClasses.emplace_back(type, gui);
    return gui;
}

void Autoplay::Sight::reset() {
    std::vector<Object> o = std::move(objects);
    std::vector<Water> w = std::move(water);
    std::vector<std::pair<const eng::TileMapLayer*, eng::Transform>> b = std::move(banks);
    std::vector<float> p = std::move(places);
    *this = Sight();
    o.clear(), w.clear(), b.clear(), p.clear();
    objects = std::move(o), water = std::move(w), banks = std::move(b), places = std::move(p);
}

const Autoplay::Sight& Autoplay::look() {
    Sight& sight = frameSight;
    sight.reset();
    const eng::Director* director = eng::Director::get();
    const eng::Scene* scene = director->getRunningScene();
    if (!scene) return sight;
    pointScale = director->getContentScaleFactor();
    pointTop = director->getWinSize().height;
    size_t river = 0;
    // Asked for a sprite it lacks, the atlas warns.
    const GUIAtlas* menus = GUISkin::Skin()->Atlas();
    if (kept->atlas != menus || kept->atlasChanges != GUIAtlas::Changes()) {
        const std::string* names[Buttons + 2];
        for (int b = 0; b < Buttons; ++b) names[b] = &kButtonPictures[b];
        // Only the run's atlas holds the offer's box.
        names[Buttons] = &kContinueBox;
        names[Buttons + 1] = &kPromptArrow;
        for (int i = 0; i < Buttons + 2; ++i) {
            kept->known[i] = menus->Has(*names[i]);
            kept->pictures[i] = kept->known[i] ? menus->GetTextureCoords(*names[i]) : ::Box();
        }
        kept->atlas = menus;
        kept->atlasChanges = GUIAtlas::Changes();
        kept->trees.clear();
    }
    const auto known = [&](int i) { return kept->known[i] ? &kept->pictures[i] : nullptr; };
    Atlases atlases{firstLoaded(kFishAtlases, std::size(kFishAtlases)),
                    firstLoaded(kRiverAtlases, std::size(kRiverAtlases), &river),
                    river % 2 == 0,
                    eng::TextureCache::get()->find(kQuitCancel),
                    {},
                    known(Buttons),
                    known(Buttons + 1)};
    for (int b = 0; b < Buttons; ++b) atlases.buttons[b] = known(b);
    const eng::Transform none = eng::Transform::identity();
    collect(scene, none, none, atlases, &sight);
    // Lanes are judged many times a frame, each against only the pictures across from it: in order of their
    // left edges, with how far right of that the widest one's danger reaches and how far left a reed bed's does.
    std::sort(sight.objects.begin(), sight.objects.end(),
              [](const Object& a, const Object& b) { return a.box.left < b.box.left; });
    for (const Object& o : sight.objects) {
        const float spread = reachBeside(o.kind, o.box.right - o.box.left);
        sight.reachRight = std::max(sight.reachRight, o.box.right - o.box.left + spread);
        sight.reachLeft = std::max(sight.reachLeft, spread);
    }
    sight.fishAway = sight.fishAway && !sight.fishSeen;
    if (sight.fishSeen) seeBanks(&sight);
    return sight;
}

bool Autoplay::ashore(const Sight& sight, float x) const {
    const float half = (sight.fish.right - sight.fish.left) * kBankMargin;
    for (const Sight::Water& w : sight.water)
        if (x - half < w.left || x + half > w.right) return true;
    return false;
}

// What blocks the way across to `x` while it is level with the fish.
bool Autoplay::inTheWay(const Sight& sight, float x) const {
    const float half = (sight.fish.right - sight.fish.left) * 0.5f, fishX = sight.fish.centreX();
    const float from = std::min(x, fishX) - half, to = std::max(x, fishX) + half;
    // What blocks level with the fish is the same for every way across: found once a sight.
    if (level.sight != &sight || level.look != looks) {
        level.sight = &sight, level.look = looks;
        level.boxes.clear();
        for (const Object& o : sight.objects)
            if (blocks(o.kind) && o.box.top < sight.fish.bottom && sight.fish.top - o.box.bottom < kBeside * height)
                level.boxes.push_back(o.box);
    }
    for (const Box& b : level.boxes) {
        if (b.left >= to) break;
        if (b.right > from) return true;
    }
    return false;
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

namespace {
// Where the fish may meet a kind and live: at the surface, above it, under it.
enum Height { Surface, Above, Under };
// The heights each kind lets the fish by at, one bit a height, in the order of the kinds: a lookup, as the lanes ask
// it for every picture many times a frame.
constexpr unsigned kAll = 1u << Surface | 1u << Above | 1u << Under;
constexpr unsigned kPassing[] = {
    kAll,                       // Harmless
    kAll,                       // Pickup
    kAll,                       // StarAir
    kAll,                       // StarUnder
    1u << Above,                // Rock
    1u << Above,                // Reed
    1u << Above | 1u << Under,  // Log
    1u << Under,                // Fire
    1u << Surface | 1u << Under, // Overhead
    0u,                         // Wall
};
static_assert(std::size(kPassing) == Autoplay::Wall + 1, "a row for every kind");
bool passes(Autoplay::Kind k, Height h) { return kPassing[k] >> h & 1u; }
bool takes(Autoplay::Kind k, Height h) {
    return (k == Autoplay::StarAir && h == Above) || (k == Autoplay::StarUnder && h == Under);
}
} // namespace

float Autoplay::backIn(long frame) const {
    return static_cast<float>(lastSwipe - frame) + (lastMoveJump ? kJumpTo : kDiveTo);
}

float Autoplay::landsIn(long frame) const {
    const long end = lastSwipe + (lastMoveJump ? kJumpFrames : kDiveFrames) + kMoveMargin;
    return static_cast<float>(std::max(0L, end - frame));
}

// While a move lasts no other is begun: the fish meets at the surface whatever is there when it is back, and
// what the move's height does not pass. The frames till the first of these, or a negative number for none.
float Autoplay::metInMove(long frame, const std::vector<Span>& spans) const {
    const float back = backIn(frame);
    const Height height = lastMoveJump ? Above : Under;
    float first = -1.f;
    for (const Span& s : spans) {
        const bool duringMove = s.from < back && s.to > 0.f && !passes(s.kind, height) && !s.edge;
        const bool onLanding = s.from <= back + kAfterMove && s.to > back && !passes(s.kind, Surface);
        if ((duringMove || onLanding) && (first < 0.f || s.from < first)) first = std::max(0.f, s.from);
    }
    return first;
}

float Autoplay::aim(long frame, const Sight& sight) const {
    const float fishX = sight.fish.centreX(), v = pace > 0.5f ? pace : kPaceGuess;
    const float reach = kSideReach * kAimStep;
    // Each lane's cost at each step ahead: what the fish meets there at the surface, and once, where its first
    // danger comes, whether a move passes that. A lane with no water, or beyond a bank felt, costs at every
    // step its banks are seen at. The last lane is the fish's own, so that a clear way keeps it where it is.
    const int lanes = kAimLanes + 1;
    const bool moving = backIn(frame) > 0.f;
    const auto stepAt = [](float frames) {
        return std::clamp(static_cast<int>(frames / kAimStep), 0, kAimSteps - 1);
    };
    float cost[lanes][kAimSteps] = {};
    // What lies nearer weighs more.
    float nearer[kAimSteps];
    for (int k = 0; k < kAimSteps; ++k) nearer[k] = 1.f + 3.f * (1.f - static_cast<float>(k) / kAimSteps);
    float xs[lanes];
    for (int i = 0; i < lanes; ++i) {
        const float x = xs[i] = i < kAimLanes ? width * (0.08f + 0.84f * i / (kAimLanes - 1)) : fishX;
        // Swimming on is no matter here: only what moves pass.
        Verdict lane;
        std::vector<Span>& spans = laneSpans;
        spansOf(sight, x - fishX, &lane, 0.f, &spans);
        float* row = cost[i];
        // In a move, what comes once the fish is back is the next move's to pass: a lane no move passes then is
        // no way either, however many stars the move under way leads along.
        float danger = lane.firstDanger, back = 0.f;
        if (moving) {
            const float met = metInMove(frame, spans);
            if (met >= 0.f) row[stepAt(met)] += kBoundLane;
            back = backIn(frame) + kAfterMove;
            danger = 1e9f;
            for (const Span& s : spans)
                if (!s.edge && !passes(s.kind, Surface) && s.from > back) danger = std::min(danger, s.from);
        }
        if (danger < back + kJumpTo + kAfterMove) {
            // A prompt to dive may come before the chaser's net: a jump made then still holds the fish in the
            // air when the net comes down, so a lane that needs one is steered round where there is a way.
            // A danger still some way off is met by a move made at its last moment, not by one made now: the
            // same spans, counted from then.
            Verdict met = lane;
            if (danger > kActWithin) {
                const float later = danger - kJumpFrom - 1.f;
                std::vector<Span>& then = laterSpans;
                then.assign(spans.begin(), spans.end());
                for (Span& s : then) {
                    s.from -= later;
                    s.to -= later;
                }
                met.seen -= later;
                judgeSpans(sight, x - fishX, false, then, later, false, &met);
            } else {
                judgeSpans(sight, x - fishX, false, spans, 0.f, false, &met);
            }
            const bool deadly = std::max(diveAsked ? -kDeath : met.jump, met.dive) < -kDeath / 2;
            row[stepAt(danger)] += deadly ? kNoWayLane : kMoveLane;
        }
        for (const Span& s : spans) {
            if (s.edge) continue;
            const float each = s.kind == Wall       ? kDeadlyLane
                               : blocks(s.kind)     ? kBlockStep
                               : isStar(s.kind)     ? -kStarPull
                                                    : 0.f;
            if (each == 0.f || s.to < 0.f) continue;
            // Up to the last step begun by its end, counted without a branch a step.
            const int end = static_cast<int>(std::min(static_cast<float>(kAimSteps - 1), s.to / kAimStep)) + 1;
            for (int k = std::max(0, static_cast<int>(s.from / kAimStep)); k < end; ++k) row[k] += each * nearer[k];
        }
        const bool felt = blocked(frame, sight.riverX + (x - fishX) * sight.riverPerPixel);
        const float half = (sight.fish.right - sight.fish.left) * kBankMargin;
        int dryFrom = felt ? 0 : kAimSteps;
        for (const Sight::Water& w : sight.water) {
            const float reached = (sight.fish.centreY() - w.y) / v - 1.f;
            if (x - half < w.left || x + half > w.right)
                dryFrom = std::min(dryFrom, static_cast<int>(std::ceil(reached / kAimStep)));
        }
        for (int k = std::max(0, dryFrom); k < kAimSteps; ++k) row[k] += kDryLane;
        if (inTheWay(sight, x)) row[0] += kDryLane;
    }
    // The cheapest way through the steps, moving no further across in a step than the fish steers; the way
    // across costs a little, so that of lanes alike the nearest is kept.
    float best[lanes];
    int from[kAimSteps][lanes];
    for (int j = 0; j < lanes; ++j)
        best[j] = std::fabs(xs[j] - fishX) <= reach + width * 0.5f / (kAimLanes - 1)
                      ? cost[j][0] + 2.f * std::fabs(xs[j] - fishX) / width
                      : 1e9f;
    // The lanes in reach of each, with what the way across costs: the lanes across the screen lie evenly in
    // order, so only the few beside a place are.
    struct Link {
        int from;
        float way;
    };
    Link links[lanes][kAimLinks];
    int linked[lanes] = {};
    const float spacing = xs[1] - xs[0];
    for (int j = 0; j < lanes; ++j) {
        const int first = std::max(0, static_cast<int>(std::ceil((xs[j] - reach - xs[0]) / spacing)));
        const int last = std::min(kAimLanes - 1, static_cast<int>(std::floor((xs[j] + reach - xs[0]) / spacing)));
        for (int i = first; i < lanes && linked[j] < kAimLinks; i = i < last ? i + 1 : std::max(i + 1, kAimLanes)) {
            const float across = std::fabs(xs[j] - xs[i]);
            if (across <= reach) links[j][linked[j]++] = {i, 2.f * across / width};
        }
    }
    for (int k = 1; k < kAimSteps; ++k) {
        float next[lanes];
        for (int j = 0; j < lanes; ++j) {
            next[j] = 1e9f;
            from[k][j] = j;
            // A lane out of reach costs 1e9, which no link's way brings under another's.
            for (const Link* l = links[j]; l < links[j] + linked[j]; ++l)
                if (best[l->from] + l->way < next[j]) {
                    next[j] = best[l->from] + l->way;
                    from[k][j] = l->from;
                }
            if (next[j] < 1e9f) next[j] += cost[j][k];
        }
        std::copy(std::begin(next), std::end(next), std::begin(best));
    }
    int lane = static_cast<int>(std::min_element(std::begin(best), std::end(best)) - std::begin(best));
    for (int k = kAimSteps - 1; k > 0; --k) lane = from[k][lane];
    return xs[lane];
}

void Autoplay::steer(long frame, const Sight& sight, std::vector<InputScript::Event>* out) {
    const float fishX = sight.fish.centreX();
    if (frame != lastSteered + 1) steeredSince = frame;
    lastSteered = frame;
    adventRan = adventPlayed;
    learnBanks(frame, sight.riverX);
    gauge(frame, sight);
    diveAsked = noteArrow(frame, sight) && arrowDown;
    const float bestX = aim(frame, sight);
    // With its lane clear a player holds the phone flat: leaning on the banks slows the fish.
    tilt(frame, clampUnit((bestX - fishX) / (0.2f * width)) * kMaxTilt, out);
    if (answerArrow(frame, sight) || frame < busyUntil) return;
    // What lies ahead in the fish's lane is jumped, dived or swum past; stars above or under the water are
    // jumped or dived for. Sideways the tilt steers: a sidestep needs an ability from the shop.
    const Move move = plan(frame, sight);
    if (move != Swim) jumpOrDive(frame, move == Jump);
}

std::vector<Autoplay::Span> Autoplay::spansOf(const Sight& sight, float shift, Verdict* verdict, float later) const {
    std::vector<Span> spans;
    spansOf(sight, shift, verdict, later, &spans);
    return spans;
}

const std::vector<Autoplay::LaneObject>& Autoplay::laneObjects(const Sight& sight, float v, float held) const {
    if (lanes.sight == &sight && lanes.look == looks && lanes.v == v && lanes.held == held) return lanes.objects;
    lanes.sight = &sight, lanes.look = looks, lanes.v = v, lanes.held = held;
    lanes.objects.clear();
    lanes.objects.reserve(sight.objects.size());
    const float h = sight.fish.bottom - sight.fish.top;
    const float top = sight.fish.top + kBodyFront * h, bottom = sight.fish.top + kBodyBack * h;
    for (const Object& o : sight.objects) {
        const float spread = reachBeside(o.kind, o.box.right - o.box.left);
        LaneObject lane{o.box.right + spread, o.box.left - spread, false, {}};
        // A picture meets the fish once its bottom reaches the body's front, and is past once its top has
        // passed the body's back.
        // Pictures hold a margin of foam and shadow round what touches.
        const float margin = o.kind == Reed ? -kReedReach * (o.box.bottom - o.box.top)
                                            : kPictureMargin * (o.box.bottom - o.box.top);
        lane.span = {(top - o.box.bottom + margin) / v, (bottom - o.box.top - margin) / v, o.kind, false};
        // What is level with a fish still swimming lies beside it, however near its picture reaches (a zoom
        // swells the pictures): no move made now would pass it anyway. Under a fish in the air or under water it
        // is met where the move comes down, unless it has passed by then.
        const bool level = lane.span.from < 0.f && !passes(o.kind, Surface) && (held <= 0.f || lane.span.to <= held);
        lane.met = !(o.box.top - spread > bottom) && !level;
        lanes.objects.push_back(lane);
    }
    return lanes.objects;
}

void Autoplay::spansOf(const Sight& sight, float shift, Verdict* verdict, float later, std::vector<Span>* out) const {
    const float v = pace > 0.5f ? pace : kPaceGuess;
    std::vector<Span>& spans = *out;
    spans.clear();
    // One allocation, not one for each doubling.
    spans.reserve(sight.objects.size());
    // The fish's picture holds more than its body: what touches is its head and the front of its body.
    const float w = sight.fish.right - sight.fish.left, h = sight.fish.bottom - sight.fish.top;
    const Box body{sight.fish.left + kBodySide * w + shift, sight.fish.top + kBodyFront * h,
                   sight.fish.right - kBodySide * w + shift, sight.fish.top + kBodyBack * h};
    const float edge = kLandingSide * w;
    const std::vector<LaneObject>& objects = laneObjects(sight, v, landsIn(lastDecided));
    const auto first = std::lower_bound(sight.objects.begin(), sight.objects.end(), body.left - edge - sight.reachRight,
                                        [](const Object& o, float x) { return o.box.left < x; });
    const float last = body.right + edge + sight.reachLeft;
    for (auto it = first; it != sight.objects.end() && it->box.left < last; ++it) {
        const LaneObject& o = objects[static_cast<size_t>(it - sight.objects.begin())];
        if (!o.met || !(o.right + edge > body.left && o.left - edge < body.right)) continue;
        Span span = o.span;
        span.edge = !(o.right > body.left && o.left < body.right);
        span.from -= later;
        span.to -= later;
        spans.push_back(span);
        if (span.edge) continue;
        if (!passes(span.kind, Surface)) verdict->firstDanger = std::min(verdict->firstDanger, span.from);
        if (span.kind == StarAir || span.kind == StarUnder)
            verdict->firstStar = std::min(verdict->firstStar, span.from);
    }
    // Frames of river the screen shows ahead of the fish.
    verdict->seen = body.top / v - later;
}

Autoplay::Verdict Autoplay::judgeLane(const Sight& sight, float shift, bool roam, std::vector<Span>* seen,
                                      float later) const {
    Verdict verdict;
    std::vector<Span> spans = spansOf(sight, shift, &verdict, later);
    judgeSpans(sight, shift, roam, spans, later, true, &verdict);
    if (seen) *seen = std::move(spans);
    return verdict;
}

void Autoplay::judgeSpans(const Sight& sight, float shift, bool roam, const std::vector<Span>& spans, float later,
                          bool swim, Verdict* out) const {
    Verdict& verdict = *out;
    // What a move leaves the fish to meet at the surface once it is back, up to `horizon`.
    const auto landing = [](const std::vector<Span>& lane, float to, float horizon) {
        float worth = 0.f;
        for (const Span& s : lane)
            if (s.from <= horizon && s.to > to && !passes(s.kind, Surface)) worth -= kDeath;
        return worth;
    };
    // The lanes the fish reaches by steering while a move of `to` frames lasts, and the best landing among
    // them: a row after the one passed may have its gap elsewhere.
    const auto bestLanding = [&](float to, float horizon, bool* roams) {
        float best = landing(spans, to, horizon);
        const bool straightDies = best < 0.f;
        const float reach = kSideReach * to, fishX = sight.fish.centreX() + shift;
        for (float side = -reach; roam && side <= reach; side += width * kRoamStep) {
            if (best >= 0.f) break;
            if (ashore(sight, fishX + side)) continue;
            Verdict other;
            spansOf(sight, shift + side, &other, later, &roamSpans);
            best = std::max(best, landing(roamSpans, to, horizon));
        }
        if (roams) *roams = straightDies && best >= 0.f;
        return best;
    };
    // A move is judged by what it meets at each height: the deaths weigh most, then the stars it takes. Where
    // it lands beyond what the screen shows, it may land on anything: of two moves otherwise alike, a careful
    // player makes the one whose landing it sees.
    // What lets the fish by at the surface but not at the move's height (a bridge over a jump) is met over the
    // move's whole time, `whole` frames, not only over its sure middle.
    // Till the move under way comes down, the fish meets nothing at the surface; a move whose lift comes on the
    // frame after takes it on from there, never at the surface between.
    const float held = landsIn(lastDecided), back = held - later;
    const bool seamless = held > 0.f && back + 1.f >= static_cast<float>(kSwipeFrames);
    const auto judge = [&](float from, float to, float whole, Height height, float horizon, bool* roams,
                           bool* through) {
        const float landed = bestLanding(to, horizon, roams);
        float worth = landed;
        for (const Span& s : spans) {
            if (s.from > horizon || s.edge) continue;
            const bool during = s.from < to && s.to > from;
            const bool meets = passes(s.kind, Surface) ? s.from < whole && s.to > 0.f : during;
            const bool before = !seamless && s.from < from && (held <= 0.f || s.to > back);
            if ((meets && !passes(s.kind, height)) || (before && !passes(s.kind, Surface))) worth -= kDeath;
            if (during && takes(s.kind, height)) worth += 1.f;
        }
        if (through) *through = worth - landed > -kDeath / 2;
        if (horizon > verdict.seen) worth -= kUnseenLanding * (horizon - verdict.seen) / horizon;
        return worth;
    };
    // Swimming on is judged up to the last moment a move could still be begun.
    if (swim) verdict.swim = judge(0.f, 0.f, 0.f, Surface, kActWithin, nullptr, nullptr);
    verdict.jump = judge(kJumpFrom, kJumpTo, kJumpFrames + kMoveMargin, Above, kJumpTo + kAfterMove, &verdict.jumpRoams,
                         &verdict.jumpThrough);
    verdict.dive = judge(kDiveFrom, kDiveTo, kDiveFrames + kMoveMargin, Under, kDiveTo + kAfterMove, &verdict.diveRoams,
                         &verdict.diveThrough);
}

// Two rows close together may leave no move made at the first one's last moment that passes both: one made
// early enough passes the first and ends in time for another to pass the second.
bool Autoplay::earlyMoveLives(const Sight& sight, const Verdict& now) const {
    const auto dies = [](const Verdict& v) { return std::max(v.jump, v.dive) < -kDeath / 2; };
    if (now.firstDanger < kActWithin || now.firstDanger > kActEarly || dies(now)) return false;
    return dies(judgeLane(sight, 0.f, true, nullptr, now.firstDanger - kJumpFrom - 1.f));
}

Autoplay::Move Autoplay::plan(long frame, const Sight& sight) const {
    Verdict v = judgeLane(sight, 0.f, true);
    // Once a dive prompt's dive is due, a jump would still hold the fish in the air when the chaser's net comes
    // down: it does not live till it comes down either.
    if (diveAsked && frame - arrowSince >= kArrowSwipes[0]) {
        v.jump -= kDeath;
        v.jumpThrough = false;
    }
    // Only when a danger is close, or a star worth the move lies in reach; now and then, when nothing it would
    // meet comes as far as it sees, a jump or a dive for its own sake, as goals ask for them.
    if (earlyMoveLives(sight, v)) return v.jump >= v.dive && !(diveAsked && v.dive >= 0.f) ? Jump : Dive;
    const bool due = v.firstDanger < kActWithin || v.firstStar < kActWithin;
    const bool rested = frame - lastSwipe > kFreeMoveEvery && frame - steeredSince > kFreeMoveEvery;
    const Move free = (frame / kFreeMoveEvery) % 2 ? Jump : Dive;
    if (!due && rested && v.firstDanger > kJumpTo + kAfterMove && (free == Jump ? v.jump : v.dive) > -kUnseenLanding)
        return free;
    if (!due) return Swim;
    // A move that ends in a death now may not later: it waits while the danger still leaves time for one,
    // and is made at the last moment when no frame has been better.
    const float move = std::max(v.jump, v.dive);
    // Where everything dies, a move that lives till it comes down gives the next one, made at once, its chance.
    const bool lost = std::max(v.swim, move) < -kDeath / 2 && v.firstDanger <= kJumpFrom + 1.f;
    if (lost && (v.jumpThrough || v.diveThrough))
        return v.jumpThrough && (!v.diveThrough || v.jump >= v.dive) ? Jump : Dive;
    if (move < 0.f && v.firstDanger > kJumpFrom + 1.f) return Swim;
    if (v.swim > move || (v.swim == move && v.swim >= 0.f)) return Swim;
    // Where either would do, the move a prompt's arrow asks for: it knows what comes.
    Move best = v.jump >= v.dive ? Jump : Dive;
    if (v.jump == v.dive && sight.arrowShown) best = sight.arrowDown ? Dive : Jump;
    // A move that lands clear only aside, where the fish must steer to meanwhile, waits while the danger
    // leaves time: a little later the same move may land clear straight on.
    // So does a jump while a prompt asks for a dive: the steering may yet find a way round.
    const bool roams = best == Jump ? v.jumpRoams || diveAsked : v.diveRoams;
    if (roams && v.firstDanger > kJumpFrom + 1.f) return Swim;
    // So does a move not needed yet whose landing the screen does not show: stars may lead into what shows late.
    if (v.firstDanger > kJumpFrom + 1.f && (best == Jump ? kJumpTo : kDiveTo) + kAfterMove > v.seen) return Swim;
    return best;
}

void Autoplay::gauge(long frame, const Sight& sight) {
    const float step = (sight.riverY - lastRiverY) / std::max(sight.riverPerPixel, 1e-3f);
    // A zoom moves every picture at once: a step far from the pace is learnt a little at a time.
    if (frame == lastGauged + 1 && step > 0.f && step < 0.1f * height)
        pace = pace > 0.f ? pace * 0.7f + std::clamp(step, pace / kPaceRise, pace * kPaceRise) * 0.3f : step;
    lastGauged = frame;
    lastRiverY = sight.riverY;
}

void Autoplay::jumpOrDive(long frame, bool jump) {
    const float x = width * 0.5f, y = height * 0.75f, reach = 0.12f * height;
    if (jump) swipe(frame, x, y, 0.f, -reach);
    else swipe(frame, x, y - reach, 0.f, reach);
    // The move begins as the finger lifts; the next swipe's lift must come after it ends, or it is lost, and
    // a lost one holds nothing back.
    if (frame < busyUntil) return;
    lastSwipe = frame;
    lastMoveJump = jump;
    busyUntil = frame + (jump ? kJumpFrames : kDiveFrames);
}

bool Autoplay::noteArrow(long frame, const Sight& sight) {
    if (sight.arrowShown && arrowSince < 0) {
        arrowSince = frame;
        arrowDown = sight.arrowDown;
        arrowAnswered = false;
    }
    if (arrowSince < 0) return false;
    if (frame - arrowSince > kArrowFrames) {
        if (!sight.arrowShown) arrowSince = -1;
        return false;
    }
    return true;
}

bool Autoplay::answerArrow(long frame, const Sight& sight) {
    if (!noteArrow(frame, sight)) return false;
    const long since = frame - arrowSince;
    // A prompt may show before what it teaches, with something else still to pass first: where the move it
    // asks for would end in a death, the player looks where it swims instead.
    // The chaser's net takes a fish not under water by the last swipe: that one is made whatever comes after.
    const Verdict lane = judgeLane(sight, 0.f, true);
    const bool lastChance = arrowDown && since == kArrowSwipes[std::size(kArrowSwipes) - 1];
    if ((arrowDown ? lane.dive : lane.jump) < -kDeath / 2 && !lastChance) return false;
    // The first swipe, due while a move still holds the fish, would be lost: it is made once the fish is back.
    const bool first = !arrowAnswered && since >= kArrowSwipes[0] && frame >= busyUntil;
    if (first || since == kArrowSwipes[std::size(kArrowSwipes) - 1]) jumpOrDive(frame, !arrowDown);
    arrowAnswered = arrowAnswered || first;
    return true;
}

bool Autoplay::visitStartScreen(long frame, const Sight& sight) {
    const bool scorePage = sight.shown[MainMenu];
    if (scorePage && !mainMenuWasShown) {
        toStartScreen = ++gameOvers % kGameOversPerVisit == 0;
        if (!toStartScreen && gameOvers % kGameOversPerAdvent == 2) errand = kToAdvent;
        else if (!toStartScreen && sight.shown[Affordable]) errand = kToShop;
        errandStep = 0;
        errandSince = frame;
    }
    mainMenuWasShown = scorePage;
    if (frame - lastMenuAction < kMenuPause) return false;
    const Box* button = nullptr;
    if (toStartScreen && scorePage) {
        button = &sight.button[MainMenu];
        optionTaps = 2; // open and close
    } else if (optionTaps > 0 && sight.shown[Options]) {
        button = &sight.button[Options];
        toStartScreen = false;
        --optionTaps;
    }
    if (!button) return false;
    lastMenuAction = frame;
    tap(frame, button->centreX(), button->centreY());
    return true;
}

void Autoplay::turnPage(long frame, bool back) {
    const float from = back ? 0.125f : 0.875f;
    swipe(frame, from * width, 0.52f * height, (back ? 0.47f : -0.47f) * width, 0.f);
}

bool Autoplay::runErrand(long frame, const Sight& sight) {
    // After the advent day's run: back to the calendar, whose way out the menu moves find. Till the calendar or
    // the score page shows, the day's back button is tapped while it shows (for a while at most); the menu moves'
    // tap at the bottom would start the day again.
    if (errand < 0 && adventRan) {
        if (sight.shown[AdventPlay] || sight.shown[MainMenu] || frame - lastFishFrame > kAdventWayBack) {
            adventPlayed = adventRan = false;
        } else {
            if (frame - lastMenuAction < kMenuPause) return true;
            lastMenuAction = frame;
            if (sight.shown[AdventBack]) tap(frame, sight.button[AdventBack].centreX(), sight.button[AdventBack].centreY());
            return true;
        }
    }
    // The calendar, left by the pages before it: the score page's play button is there.
    if (errand < 0 && sight.shown[AdventPlay]) {
        if (frame - lastMenuAction < kMenuPause) return true;
        lastMenuAction = frame;
        turnPage(frame, true);
        return true;
    }
    if (errand < 0) return false;
    if (frame - errandSince > kErrandPatience) {
        errand = -1;
        return false;
    }
    if (frame - lastMenuAction < kMenuPause) return true;
    const ErrandStep& step = kErrandSteps[errand + errandStep];
    if (step.turn) {
        turnPage(frame, false);
    } else if (sight.shown[step.button]) {
        tap(frame, sight.button[step.button].centreX(), sight.button[step.button].centreY());
    } else {
        return true;
    }
    lastMenuAction = errandSince = frame;
    if (step.button == AdventStart) adventPlayed = true;
    if (step.last) errand = -1;
    else ++errandStep;
    return true;
}

void Autoplay::leaveMenus(long frame, const Sight& sight) {
    // A message is closed first, a present in it opened before: taps on what it covers go nowhere.
    if (sight.shown[Close] || sight.shown[Present]) {
        const Box& b = sight.button[sight.shown[Close] ? Close : Present];
        if (frame >= kSplashFrames) answerDialog(frame, b.centreX(), b.centreY());
        return;
    }
    if (frame < kSplashFrames || visitStartScreen(frame, sight) || runErrand(frame, sight) ||
        frame - lastMenuAction < kMenuPause)
        return;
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
    const Sight& sight = look();
    ++looks;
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
        leaveMenus(frame, sight);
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
