#pragma once
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "host/InputScript.h"
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Transform.h"

class Box;
class GUIControl;

namespace eng {
class Node;
class Sprite;
class Texture;
} // namespace eng

// Plays as a person would: looks at the pictures on the screen and answers with the same touches and
// tilt a script would give. It knows the fish and the river's objects by the atlas they are drawn
// from, what each of the river's pictures asks for (a jump, a dive, a way round) by its place in that
// atlas, the buttons by their place on the screen, and nothing else of the game's insides. The same
// seed and the same screens give the same answers.
class Autoplay {
public:
    // `noise`: extra random events per thousand frames (taps, swipes, tilts) on top of
    // the play, for soaking the game in odd input.
    Autoplay(uint64_t seed, int width, int height, long noise);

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
        Pickup,   // stars, power-ups, the boost: worth swimming through
        Solid,    // rocks, logs, piranhas: jump over or pass beside
        Fire,     // flames: dive under or pass beside
        Overhead, // bridges: swim under, never jump into
        Wall,     // cliffs: only passing beside helps
    };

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
        Box fish{};
        float fishArea = 0.f;
        // The fish's place across the river and the river's units per view pixel: the view follows
        // the fish, so the river moves sideways under it as it swims, and the view zooms.
        float riverX = 0.f;
        float riverPerPixel = 1.f;
        std::vector<Object> objects;
        // Where each picture stands, in the order drawn: a still river means a paused or ended run.
        std::vector<float> places;
        // The quit dialog's cancel button, when the dialog shows.
        bool quitAsked = false;
        Box quitCancel{};
    };

    // The textures of the pictures told apart; null while not loaded.
    struct Atlases {
        const eng::Texture* fish;
        const eng::Texture* river;
        bool riverHd;
        const eng::Texture* quitCancel;
    };

    Sight look() const;
    void collect(const eng::Node* node, const eng::Transform& parent, const eng::Transform& batch,
                 const Atlases& atlases, Sight* sight) const;
    Box onScreen(const eng::Node* node, const eng::Transform& world) const;
    Kind kindOf(const eng::Sprite* sprite, bool hd) const;

    void lookAtGui(const GUIControl* control, const ::Box& offerBox, Sight* sight) const;
    void steer(long frame, const Sight& sight, std::vector<InputScript::Event>* out);
    void answerDialog(long frame, float x, float y);
    void leaveMenus(long frame);
    void addNoise(long frame, std::vector<InputScript::Event>* out);
    std::vector<InputScript::Event> takeDue(long frame);
    void swipe(long frame, float x, float y, float dx, float dy);
    void tap(long frame, float x, float y);
    void tilt(long frame, float x, std::vector<InputScript::Event>* out);

    void learnBanks(long frame, float riverX);
    bool blocked(long frame, float riverX) const;
    // What lies in the fish's width at `x` over the stretch ahead of it, nearer counting more; pickups
    // count against it.
    float danger(const Sight& sight, float x) const;

    std::mt19937_64 random;
    float width, height;
    long noise;
    // Touches in flight: each swipe or tap is a few events on later frames.
    std::vector<InputScript::Event> planned;
    int nextTouchId = 0;
    long lastFishFrame = -1;
    long awaySince = -1;
    long lastDecided = -1;
    long lastSwipe = -1000;
    long lastMenuAction = -1000;
    int menuStep = 0;
    float lastTilt = 0.f;
    std::vector<float> lastPlaces;
    // Pictures already told apart, by their place in the atlas.
    mutable std::unordered_map<uint64_t, Kind> kinds;
    // The banks a player learns by pressing against them: the fish tilted one way and did not move.
    // Lanes beyond them count as blocked for a while.
    float pushFrom = 0.f;
    long pushSince = 0;
    float bankLeft = 0.f, bankRight = 0.f;
    long bankLeftUntil = -1, bankRightUntil = -1;
    long stillSince = 0;
};
