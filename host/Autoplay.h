#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/InputScript.h"
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Transform.h"

namespace eng {
class Node;
class Sprite;
class Texture;
class TileMapLayer;
class TileMapNode;
} // namespace eng
class Box;
class GUIControl;

// Plays as a person would: looks at the pictures on the screen and answers with the same touches and
// tilt a script would give. It knows the fish and the river's objects by the atlas they are drawn
// from, what each of the river's pictures asks for (a jump, a dive, a way round) by its place in that
// atlas, the buttons by their place on the screen or by their picture in the menus' atlas, and nothing
// else of the game's insides. The same seed and the same screens give the same answers.
class Autoplay {
public:
    // `noise`: extra random events per thousand frames (taps, swipes, tilts) on top of
    // the play, for soaking the game in odd input.
    Autoplay(uint64_t seed, int width, int height, long noise);
    ~Autoplay();

    // What the player does at this frame, from what the screen shows now.
    std::vector<InputScript::Event> decide(long frame);
    // The fish has been drawn off the screen for `LostFrames` frames up to the last decision: in a run a fault
    // of the game, as the fish hides only by not being drawn (a head start, a death).
    bool fishLost() const { return awaySince >= 0 && lastDecided - awaySince >= LostFrames; }
    long fishAwaySince() const { return awaySince; }
    // Told by the host while no run is in play, which no fault can be.
    void notInPlay() { awaySince = -1; }
    static const long LostFrames = 600;

    // Screen boxes in view pixels (origin top-left), what a player sees of the scene.
    struct Box {
        float left, top, right, bottom;
        float centreX() const { return (left + right) * 0.5f; }
        float centreY() const { return (top + bottom) * 0.5f; }
    };

    // What a picture on the river asks of a player, told by the picture alone.
    enum Kind {
        Harmless,
        Pickup,    // stars on the water, power-ups, the boost: worth swimming through
        StarAir,   // stars above the water: worth a jump
        StarUnder, // stars under the water: worth a dive
        Rock,      // rocks, piranhas: only a jump passes over
        Reed,      // plants, with what may hide under them reaching beyond them: only a jump passes over
        Log,       // logs: jump over or dive under
        Fire,      // flames: dive under or pass beside
        Overhead,  // bridges: swim under, never jump into
        Wall,      // cliffs: only passing beside helps
    };

    // What a player looks for in the menus, by its picture: the score page's way to the start screen, the
    // start screen's options, the badge that tells that the shop has something the stars pay for, the shop's
    // buy buttons, the advent calendar's play buttons, the advent day's start and back buttons, a message's close
    // button and the present it may hold.
    enum Button { MainMenu, Options, Affordable, ShopBuy, AdventPlay, AdventStart, AdventBack, Close, Present, Buttons };

private:
    struct Object {
        Box box;
        Kind kind;
    };
    struct Sight {
        bool fishSeen = false;
        // The fish is drawn, but nowhere on the screen.
        bool fishAway = false;
        // The continue offer, told by its box's picture.
        bool continueOffered = false;
        // An arrow that asks for a swipe: up for a jump, down (the picture upside down) for a dive.
        bool arrowShown = false;
        bool arrowDown = false, arrowAnswered = false;
        Box fish{};
        float fishArea = 0.f;
        // The fish's place across the river and the river's units per view pixel: the view follows
        // the fish, so the river moves sideways under it as it swims, and the view zooms.
        float riverX = 0.f, riverY = 0.f;
        float riverPerPixel = 1.f;
        // In order of their left edges; the most a picture's danger reaches right of its left edge, and left of it.
        std::vector<Object> objects;
        float reachRight = 0.f, reachLeft = 0.f;
        // The water between the banks' edges, in view pixels across, on rows from the fish's middle up the
        // screen (`kBankRows`); a row whose banks are not in sight spans the whole screen.
        struct Water {
            float y, left, right;
        };
        std::vector<Water> water;
        // The river's tile layers as drawn, with what takes their points to the screen's.
        std::vector<std::pair<const eng::TileMapLayer*, eng::Transform>> banks;
        // Where each picture stands, in the order drawn: a still river means a paused or ended run.
        std::vector<float> places;
        // The quit dialog's cancel button, when the dialog shows.
        bool quitAsked = false;
        Box quitCancel{};
        // The buttons that show and take taps, the highest on the screen of each picture.
        bool shown[Buttons] = {};
        Box button[Buttons] = {};

        // As a new sight, with the room its lists have: a look a frame makes no allocations.
        void reset();
    };

    // The textures of the pictures told apart; null while not loaded.
    struct Atlases {
        const eng::Texture* fish;
        const eng::Texture* river;
        bool riverHd;
        const eng::Texture* quitCancel;
        // The buttons' pictures in the menus' atlas; null while it has none of them.
        const ::Box* buttons[Buttons];
        const ::Box* offer;
        const ::Box* arrow;
    };
    // Whether a node of none of the engine's own kinds draws a GUI, told once per class of node.
    bool drawsGui(const eng::Node* node) const;

    // This frame's sight, kept till the next look.
    const Sight& look();
    void collect(const eng::Node* node, const eng::Transform& parent, const eng::Transform& batch,
                 const Atlases& atlases, Sight* sight) const;
    // The controls of a GUI tree the player looks for, as a walk of the tree found them. What a tree shows
    // changes far less often than a frame: the walk is kept while no control anywhere changes what it reads
    // and the pictures looked for stay the same.
    struct Controls;
    struct KeptControls;
    void collectButtons(GUIControl* root, const Atlases& atlases, Sight* sight) const;
    void findControls(GUIControl* control, const Atlases& atlases, Controls* controls) const;
    Box onScreen(const eng::Node* node, const eng::Transform& world) const;
    // Whether a picture lies wholly beyond the screen, by more than a pixel.
    bool farOff(const eng::Node* node, const eng::Transform& world) const;
    // The banks' edges left and right of `x` on the screen row `y`, from the tiles drawn there.
    void seeBanks(Sight* sight) const;
    // `toLayer`: the inverse of `world`.
    bool edgesAt(const eng::TileMapLayer* layer, const eng::Transform& world, const eng::Transform& toLayer, float x,
                 float y, float* left, float* right) const;
    // The cells of the layer's row, read once while the layer stays.
    struct KeptEdges;
    const uint8_t* edgeCells(const eng::TileMapLayer* layer, const eng::TileMapNode* map, int row) const;
    Kind kindOf(const eng::Sprite* sprite, bool hd) const;

    void steer(long frame, const Sight& sight, std::vector<InputScript::Event>* out);
    // Swipes the way a prompt's arrow shows, timed for the chaser's net, which falls some 64 frames after
    // her prompt shows; no other swipe meanwhile. True while the prompt rules the swipes.
    bool answerArrow(long frame, const Sight& sight);
    // Whether a prompt's arrow is on, or was lately: its first sight is the time its swipes are made from.
    bool noteArrow(long frame, const Sight& sight);
    void jumpOrDive(long frame, bool jump);
    // A jump, a dive or neither, from when what lies in the fish's lane reaches it and how long it takes to
    // pass: each move holds the fish above or under the water for a time, and at the surface otherwise.
    enum Move { Swim, Jump, Dive };
    // The worth of swimming on, jumping now and diving now in the lane `shift` view pixels beside the fish's,
    // and in how many frames its first danger and its first star above or under the water are met.
    struct Verdict {
        float swim = 0.f, jump = 0.f, dive = 0.f;
        float firstDanger = 1e9f, firstStar = 1e9f;
        // Whether the move lands clear only in a lane aside.
        bool jumpRoams = false, diveRoams = false;
        // Whether the move lives till it comes down, whatever it lands on.
        bool jumpThrough = false, diveThrough = false;
        // Frames of river the screen shows ahead.
        float seen = 1e9f;
    };
    // The frames from and to which the fish meets a picture in its lane; `edge`: one just beside the lane, feared
    // only where a move comes down.
    struct Span {
        float from, to;
        Kind kind;
        bool edge;
    };
    // `later`: the frames are counted from so many frames on, as for a move made then.
    std::vector<Span> spansOf(const Sight& sight, float shift, Verdict* verdict, float later = 0.f) const;
    void spansOf(const Sight& sight, float shift, Verdict* verdict, float later, std::vector<Span>* spans) const;
    // What of each picture in the sight is the same for every lane, in the sight's order: its reach across, whether
    // it is met at all, and the frames from and to which it is met. Made once for a sight, the river's pace and
    // the move under way.
    struct LaneObject {
        float right, left;
        bool met;
        Span span;
    };
    const std::vector<LaneObject>& laneObjects(const Sight& sight, float v, float held) const;
    // `roam`: a move may land in another lane, one that the fish steers to meanwhile.
    // `seen`: what the lane holds, for the caller.
    Verdict judgeLane(const Sight& sight, float shift, bool roam, std::vector<Span>* seen = nullptr,
                      float later = 0.f) const;
    // The moves' worth (and swimming on's, with `swim`) from what the lane holds, into `verdict`.
    void judgeSpans(const Sight& sight, float shift, bool roam, const std::vector<Span>& spans, float later, bool swim,
                    Verdict* verdict) const;
    // Whether a move made now passes what comes, where one made at the last moment would not.
    bool earlyMoveLives(const Sight& sight, const Verdict& now) const;
    // Where across the screen the fish heads for: the first lane of the cheapest way through the rows ahead
    // that it can steer along, so that once past the first row it is in reach of the next one's gap.
    float aim(long frame, const Sight& sight) const;
    Move plan(long frame, const Sight& sight) const;
    // Frames till the move under way ends, the fish back at the surface: none or fewer once it is.
    float backIn(long frame) const;
    // Frames till the game lets the fish down at the surface from the move under way: none once it is there.
    float landsIn(long frame) const;
    float metInMove(long frame, const std::vector<Span>& spans) const;
    // How fast the river streams past, in view pixels a frame, from the fish's way along it.
    void gauge(long frame, const Sight& sight);
    void answerDialog(long frame, float x, float y);
    void leaveMenus(long frame, const Sight& sight);
    // Every third game over the player goes back to the start screen, looks at the options there and
    // swipes into the next game.
    bool visitStartScreen(long frame, const Sight& sight);
    // Now and then, from the score page: to the shop when the badge says the stars pay for something there,
    // or to the advent calendar to play the day it offers; back from the advent day once it has been played.
    // True while it touched the screen.
    bool runErrand(long frame, const Sight& sight);
    void turnPage(long frame, bool back);
    void addNoise(long frame, std::vector<InputScript::Event>* out);
    std::vector<InputScript::Event> takeDue(long frame);
    void swipe(long frame, float x, float y, float dx, float dy);
    void tap(long frame, float x, float y);
    void tilt(long frame, float x, std::vector<InputScript::Event>* out);

    void learnBanks(long frame, float riverX);
    bool blocked(long frame, float riverX) const;
    bool inTheWay(const Sight& sight, float x) const;
    // Whether the fish at `x` would leave the water on one of the rows ahead.
    bool ashore(const Sight& sight, float x) const;

    std::mt19937_64 random;
    float width, height;
    long noise;
    // Touches in flight: each swipe or tap is a few events on later frames.
    std::vector<InputScript::Event> planned;
    int nextTouchId = 0;
    long lastFishFrame = -1;
    long awaySince = -1;
    long lastDecided = -1;
    long lastSwipe = -1000, busyUntil = 0;
    bool lastMoveJump = false;
    long lastMenuAction = -1000;
    int menuStep = 0;
    int gameOvers = 0;
    bool mainMenuWasShown = false;
    int errand = -1;      // the first step of the errand under way in kErrandSteps, -1 for none
    int errandStep = 0;
    long errandSince = 0; // frame of its last step
    // The advent day's start tapped, and its run played since.
    bool adventPlayed = false, adventRan = false;
    bool toStartScreen = false;
    int optionTaps = 0;
    float lastTilt = 0.f;
    std::vector<float> lastPlaces;
    // Pictures already told apart, by their place in the atlas.
    mutable std::unordered_map<uint64_t, Kind> kinds;
    mutable std::pair<uint64_t, Kind> lastKind{0, Harmless};
    Sight frameSight;
    mutable std::vector<std::pair<const std::type_info*, bool>> nodeClasses;
    mutable size_t lastClass = 0;
    std::unique_ptr<KeptControls> kept;
    // The screen's pixels a point and its height in points, read once a look.
    mutable float pointScale = 1.f, pointTop = 0.f;
    mutable std::vector<KeptEdges> keptEdges;
    mutable std::vector<eng::Transform> bankInverses;
    // Kept from frame to frame for the lanes' spans, judged many times a frame.
    mutable std::vector<Span> laneSpans, laterSpans, roamSpans;
    // The sights looked at so far, and the lanes' pictures of the last one planned on.
    unsigned long looks = 0;
    mutable struct {
        const Sight* sight = nullptr;
        unsigned long look = 0;
        float v = 0.f, held = 0.f;
        std::vector<LaneObject> objects;
    } lanes;
    // What blocks level with the fish in the last sight asked, in order of left edges.
    mutable struct {
        const Sight* sight = nullptr;
        unsigned long look = 0;
        std::vector<Box> boxes;
    } level;
    long arrowSince = -1;
    float pace = 0.f, lastRiverY = 0.f;
    long lastGauged = -10;
    // The frame since which the fish has been steered without a break.
    long steeredSince = 0, lastSteered = -10;
    bool arrowDown = false, arrowAnswered = false;
    // A prompt to dive is on: a lane that needs a jump is steered round.
    bool diveAsked = false;
    // The banks a player learns by pressing against them: the fish tilted one way and did not move.
    // Lanes beyond them count as blocked for a while.
    float pushFrom = 0.f;
    long pushSince = 0;
    float bankLeft = 0.f, bankRight = 0.f;
    long bankLeftUntil = -1, bankRightUntil = -1;
    long stillSince = 0;
};
