#pragma once
#include <vector>

// What each frame of a river sheet shows, read from the game's animation tables and the frames its
// objects name; a frame that nothing shows stays empty.
class RiverLooks {
public:
    enum Subject {
        Nothing,
        // The fish's sheet.
        FishSwim,
        FishDive,
        FishDiveEnd,
        FishJump,
        FishJumpEnd,
        FishTumble,
        FishRocket,
        FishSidestepLeft,
        FishSidestepRight,
        FishLookForward,
        FishLookBack,
        FishCharred,
        FishEyes,
        MagnetOverlay,
        ShieldOverlay,
        SuperstarOverlay,
        FishRing,
        BoxingGlove,
        BoxingArm,
        // The chaser's sheet.
        ChaserCanoe,
        ChaserAim,
        ChaserThrow,
        ChaserRun,
        ChaserFall,
        ChaserHold,
        ChaserKick,
        ChaserAfter,
        // The obstacle sheet.
        Rock,
        Cliff,
        Star,
        OrangeStar,
        Boost,
        BoostTaken,
        Flame,
        LogShort,
        LogLong,
        Piranha,
        PiranhaAttack,
        BiteFish,
        PiranhaKnockedOut,
        Splash,
        BridgeLeft,
        BridgeMiddle,
        BridgeRight,
        Plant,
        Sign,
        Wave,
        PowerupRing,
        PowerupIcon,
        Warning,
    };

    // Where a picture is seen from: its place in the animation and how high above the water.
    enum Level { Surface, Above, Under };

    struct Look {
        Subject subject = Nothing;
        int phase = 0;  // among the distinct frames of its animation, from 0
        int phases = 1;
        float lift = 0.f; // the animation's displacement of the frame, in HD pixels
        Level level = Surface;
        int variant = 0; // which one of a kind: the power-up, the plant, the sign, the biting fish
    };

    static std::vector<Look> fish(int frames);
    static std::vector<Look> chaser(int frames);
    static std::vector<Look> obstacles(int frames);
};
