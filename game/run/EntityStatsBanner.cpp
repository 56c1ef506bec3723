/*
 * Builds a banner image with two rows of title and value under one holder, then lets the river
 * carry it away. The constructor picks the texts, turns the top centre of the screen into a world
 * point and places the holder by running update once. Each later update converts that fixed world
 * point back to the screen, so the scrolling world alone moves the banner, until the point is low
 * enough to set finished.
 */
#include "game/run/EntityStatsBanner.h"

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/Stats.h"
#include "game/run/World.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kBannerSprite = "banner/banner";
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);
} // namespace

EntityStatsBanner::EntityStatsBanner() : screenWH(Globals::I()->getScreenWH()) {
    UtilityController* util = UtilityController::I();
    std::string rankText = services.getLocalizedString("TXT__BANNER_RANK");
    std::string rankNumber = util->intToString(CheckpointController::I()->getCurCheckpointNumber(), true);
    std::string hiscoreText = services.getLocalizedString("TXT__BANNER_HI_SCORE");
    std::string hiscoreNumber = util->intToString(Stats::I()->mBestPoints, true);
    // An active challenge replaces both titles and blanks both numbers, so the value labels are
    // still built but hold empty text.
    if (XmasController::I()->isActive()) {
        rankText = XmasController::I()->getChallengeName();
        hiscoreText = XmasController::I()->getDayStrActiveDay();
        rankNumber = hiscoreNumber = "";
    }
    // Tested after the challenge above, so when both are active the multiplayer titles win.
    if (SessionController::I()->getNextpeerSessionActive()) {
        rankText = services.getLocalizedString("TXT__BANNER_RANK_MP_RACE");
        hiscoreText = services.getLocalizedString("TXT__BANNER_HI_SCORE_MP_RACE");
        rankNumber = hiscoreNumber = "";
    }

    FitToScreenController* fit = FitToScreenController::I();
    holder = new GUIControl();
    holder->Parent = MenuViewController::I()->getGuiRoot();
    banner = new GUIControl();
    banner->Parent = holder;
    banner->Size = GUISkin::Skin()->SizeFromRect(kBannerSprite);
    banner->Pivot = Vector2(0.5f, 0.5f);
    banner->TextureBox = GUISkin::Skin()->Rect(kBannerSprite);
    fit->ajustPos(banner, Vector2(0.f, 0.07f), nullptr);
    fit->ajustSize(banner, 1.f);

    // createLabel reads the banner's Size and takes the banner as parent, so the banner must be
    // built and sized before these four calls.
    rankTitle = createLabel(rankText, true, Vector2(0.15f, 0.75f));
    rankValue = createLabel(rankNumber, false, Vector2(0.85f, 0.75f));
    hiscoreTitle = createLabel(hiscoreText, true, Vector2(0.15f, 0.55f));
    hiscoreValue = createLabel(hiscoreNumber, false, Vector2(0.85f, 0.55f));

    Globals* g = Globals::I();
    // The anchor is computed once and stays fixed. On a screen 640 wide and 960 high it is the
    // world point seen at (320, 960), as y counts upwards.
    worldAnchor = World::I()->convertScreenPosToWorldpos(eng::Point(g->getScreenWidth() / 2, g->getScreenHeight()));
    // Without this call the holder would keep its default position and scale until the next
    // update.
    update();
}

// Titles stand left-aligned from the left, values right-aligned up to the right.
VXGuiLabel* EntityStatsBanner::createLabel(const std::string& text, bool title, const Vector2& at) {
    const Vector2 size = banner->Size.Get();
    const Vector2 side(title ? 0.f : 1.f, 0.5f);
    // A title gets 0.6 of the banner's width and a value 0.4: for a width of 500, boxes of 300 and
    // 200.
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true),
                                 title ? 0 : 2, side, side, Vector2((title ? 0.6f : 0.4f) * size.x, 0.15f * size.y),
                                 &kBlack, false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = banner;
    FitToScreenController::I()->ajustPos(label->getHolder(), at, banner);
    return label;
}

void EntityStatsBanner::update() {
    if (finished) return;
    const eng::Point p = World::I()->convertWorldposToScreenPos(worldAnchor);
    // With a screenWH of 800 the banner ends once its point is below -400; at exactly -400 it
    // still moves. The early return leaves the holder at its last place.
    if (p.y < -0.5f * screenWH) {
        finished = true;
        return;
    }
    const float s = World::I()->getScale();
    holder->Position = Vector2(p);
    // Position and scale go on the holder alone; the banner and its labels follow through their
    // parents.
    holder->Transform = Matrix3x3::CreateScale(s, s);
    holder->MakeVisualizeDirty();
}

// Deleting a control leaves its children, so each goes on its own.
void EntityStatsBanner::onDestroy() {
    delete rankTitle;
    delete rankValue;
    delete hiscoreTitle;
    delete hiscoreValue;
    delete banner;
    delete holder;
    // With the pointers null, a second call deletes nothing. An update after this, with finished
    // still false, would write through a null holder.
    rankTitle = rankValue = hiscoreTitle = hiscoreValue = nullptr;
    banner = holder = nullptr;
}
