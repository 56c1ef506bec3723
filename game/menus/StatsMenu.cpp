/*
 * Shows the player's records, lifetime totals and rank in three boxes stacked inside one frame,
 * with a star counter and a button for the weekly scores. init() builds the fixed layout and fills
 * the labels once. After that update() compares the current numbers with those last shown and
 * rewrites only the labels that differ. The star containers in the rank box wait until the score
 * screen has finished counting, and the medals are then added to them one per update.
 */
#include "game/menus/StatsMenu.h"

#include <algorithm>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/Stats.h"
#include "game/platform/AndroidUtility.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const int kMaxShownCompletions = 99;
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const Vector2 kNameBox(0.6f, 0.11f);
const Vector2 kValueBox(0.3f, 0.11f);

// Ties a line of text to the Stats member it shows. The member pointer lets init() and update()
// read the value through the same table.
struct RowDef {
    bool records; // else the lifetime box
    float y;
    const char* key;
    int Stats::*value;
};

// The index is shared with mValues. A table shorter than kNumValues would still compile, with null
// pointers in the missing rows, so the two must change together.
const RowDef kRows[StatsMenu::kNumValues] = {
    {true, 0.6f, "TXT__MENU_STATS__HIGHEST_SCORE", &Stats::mBestPoints},
    {true, 0.4f, "TXT__MENU_STATS__LONGEST_DIST", &Stats::mLongestDistance},
    {true, 0.2f, "TXT__MENU_STATS__MOST_STARS", &Stats::mMostStars},
    {false, 0.6f, "TXT__MENU_STATS__TOTAL_GAMES", &Stats::mNumGames},
    {false, 0.4f, "TXT__MENU_STATS__TOTAL_DIST", &Stats::mTotalDistance},
    {false, 0.2f, "TXT__MENU_STATS__TOTAL_STARS", &Stats::mTotalStars},
};

std::string number(int n) { return UtilityController::I()->intToString(n, true); }
} // namespace

StatsMenu::StatsMenu(MENU_TYPE type) : MenuPage(type), mHolder(new GUIControl()) {
    init();
}

// Deletes from the leaves to the root: labels, medals and containers go before the boxes that hold
// them, and the frame and holder last, so no control outlives its parent.
StatsMenu::~StatsMenu() {
    for (VXGuiLabel* label : mLabels) delete label;
    for (const ValueRow& row : mValues) delete row.label;
    delete mRankLabel;
    delete mStarCountLabel;
    for (GUIControl* medal : mMedals) delete medal;
    for (GUIControl* container : mMedalContainers) delete container;
    delete mWeeklyButton;
    for (GUIControl* control : {mRecordsTitle, mLifetimeTitle, mRankTitle, mStarCounter, mRecordsBox, mLifetimeBox,
                                mRankBox, mFrame, mHolder})
        delete control;
}

void StatsMenu::init() {
    Globals* g = Globals::I();
    const float w = g->getScreenWidth(), h = g->getScreenHeight();
    // The margin is one hundredth of the mean of width and height: 7 for a screen of 800 by 600.
    const float u = 0.01f * (w + h) / 2.f;
    FitToScreenController* fit = FitToScreenController::I();

    mRecordsBox = createBox("score menu/box_beige", 0.2f);
    mLifetimeBox = createBox("score menu/box_tovik", 0.2f);
    mRankBox = createBox("score menu/box_beige", 0.23f);

    mFrame = new GUIControl();
    mFrame->TextureBox = GUISkin::Skin()->RectHardEdge("score menu/box_boarder");
    mFrame->Parent = mHolder;
    // Room for three boxes and four margins. At 800 by 600 the frame is 654 by 406: the heights
    // 138, 120 and 120 add up to 378, and four margins add 28.
    mFrame->Size = Vector2(0.8f * w + 2.f * u, 0.63f * h + 4.f * u);
    mFrame->Pivot = Vector2(0.5f, 0.5f);
    fit->ajustPos(mFrame, Vector2(0.5f, 0.5f), nullptr);
    for (GUIControl* box : {mRankBox, mLifetimeBox, mRecordsBox}) box->Parent = mFrame;
    // Stacked from y = 0 with one margin between boxes. At 800 by 600 they start at 7, 152 and
    // 279, and the last ends at 399, one margin short of the frame's 406. A changed box height has
    // to be changed here and in the frame's size too.
    mRankBox->Position = Vector2(u, u);
    mLifetimeBox->Position = Vector2(u, 0.23f * h + 2.f * u);
    mRecordsBox->Position = Vector2(u, 0.43f * h + 3.f * u);

    mStarCounter = new GUIControl();
    mStarCounter->Parent = mFrame;
    StartScreenSprites::place(mStarCounter, "shop menu/starcounter_container", Vector2(0.5f, 0.f), Vector2(0.5f, 1.f),
                              mFrame, 1.f);
    // Created after the counter is placed, because createLabel() takes its size from the parent's
    // size at that moment.
    mStarCountLabel = createLabel("0", 0, Vector2(0.f, 0.5f), Vector2(0.6f, 0.7f), mStarCounter,
                                  Vector2(0.35f, 0.45f), kWhite);

    mRecordsTitle = createTitle(mRecordsBox, nullptr, services.getLocalizedString("TXT__MENU_STATS__SINGLE_CHASE"));
    mLifetimeTitle = createTitle(mLifetimeBox, nullptr, services.getLocalizedString("TXT__MENU_STATS__LIFETIME"));
    // This title's label is handed out because update() rewrites it later; the other two titles
    // are fixed and go to mLabels.
    mRankTitle = createTitle(mRankBox, &mRankLabel, rankName());

    Stats* stats = Stats::I();
    // Names start at 0.05 and are 0.6 wide; values end at 0.95 and are 0.3 wide. The two meet at
    // 0.65 of the box without overlapping.
    const float left = 1.f - 0.95f;
    for (int i = 0; i < kNumValues; ++i) {
        const RowDef& def = kRows[i];
        GUIControl* box = def.records ? mRecordsBox : mLifetimeBox;
        mLabels.push_back(createLabel(services.getLocalizedString(def.key), 0, Vector2(0.f, 0.5f), kNameBox, box,
                                      Vector2(left, def.y), kBlack));
        // Remembers what the label was built with, so the first update() rewrites it only if the
        // value has changed since.
        mValues[i].shown = stats->*def.value;
        mValues[i].label = createLabel(number(mValues[i].shown), 2, Vector2(1.f, 0.5f), kValueBox, box,
                                       Vector2(0.95f, def.y), kBlack);
    }

    // The number shown is the checkpoint number plus nine: checkpoint 3 gives 12.
    const std::string multiplier = UtilityController::I()->concatStrings(
        services.getLocalizedString("TXT__MENU_STATS__MULTIPLIER"),
        UtilityController::I()->intToString(9 + CheckpointController::I()->getCurCheckpointNumber(), false));
    mLabels.push_back(createLabel(multiplier, 1, Vector2(0.5f, 0.5f), kNameBox, mRankBox, Vector2(0.5f, 0.725f),
                                  kBlack));

    mWeeklyButton = new VXButton();
    mWeeklyButton->TextureBox = GUISkin::Skin()->Rect("stats menu/weekly_hiscore_btn");
    mWeeklyButton->Size = GUISkin::Skin()->SizeFromRect(mWeeklyButton->TextureBox.Get());
    mWeeklyButton->Pivot = Vector2(0.8f, 0.2f);
    mWeeklyButton->Parent = mFrame;
    // The pivot is put on the frame's corner at full width and y = 0, so the button straddles the
    // corner and most of its width lies over the frame.
    mWeeklyButton->Position = Vector2(mFrame->Size.Get().x, 0.f);
    mWeeklyButton->Click += event_handler(this, &StatsMenu::WeeklyScoresClicked);
    fit->ajustSize(mWeeklyButton, 1.f);
}

GUIControl* StatsMenu::createBox(const char* sprite, float height) {
    auto* box = new GUIControl();
    box->Pivot = Vector2(0.f, 0.f);
    box->TextureBox = GUISkin::Skin()->RectHardEdge(sprite);
    FitToScreenController::I()->ajustSize(box, Vector2(0.8f, height), nullptr);
    return box;
}

// Lays a title bar across the upper part of a box. With a null label pointer the text goes to
// mLabels for deletion; otherwise the caller receives it and has to see to its deletion.
GUIControl* StatsMenu::createTitle(GUIControl* box, VXGuiLabel** label, const std::string& text) {
    const float v = 0.03f * Globals::I()->getScreenWH();
    auto* bar = new GUIControl();
    bar->Parent = box;
    StartScreenSprites::setSprite(bar, "shop menu/item_title_container");
    FitToScreenController::I()->ajustSize(bar, 1.f);
    bar->Pivot = Vector2(0.5f, 0.5f);
    // Half of the box's width of 0.8 screens, which centres the bar. The box must have its final
    // size by now.
    bar->Position = Vector2(0.4f * Globals::I()->getScreenWidth(), box->Size.Get().y - v);
    bar->PassThrough = true;
    VXGuiLabel* title =
        createLabel(text, 1, Vector2(0.5f, 0.5f), Vector2(0.8f, 0.7f), bar, Vector2(0.5f, 0.5f), kWhite);
    if (label) *label = title;
    else mLabels.push_back(title);
    return bar;
}

// The label's area is a fraction of the parent's current size and is not worked out again if the
// parent is resized later. The same pivot serves both pivot arguments.
VXGuiLabel* StatsMenu::createLabel(const std::string& text, int alignment, const Vector2& pivot,
                                   const Vector2& boxFraction, GUIControl* box, const Vector2& at,
                                   const GUIColour& colour) {
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), alignment,
                                 pivot, pivot, box->Size.Get() * boxFraction, &colour, false,
                                 LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = box;
    FitToScreenController::I()->ajustPos(label->getHolder(), at, box);
    return label;
}

// Adds one asterisk to the checkpoint's name for each full completion: 3 gives "***", while a
// stored -2 gives none and 150 gives 99, both with a warning.
std::string StatsMenu::rankName() {
    CheckpointController* checkpoints = CheckpointController::I();
    const int stored = checkpoints->getNumTimesFullyCompletedGame();
    // A damaged store may hold any count: a negative one cannot size the string, a huge one exhausts memory.
    const int completions = std::clamp(stored, 0, kMaxShownCompletions);
    if (completions != stored)
        UtilityController::I()->writeWarning("StatsMenu::", "rankName",
                                             " the stored completion count " + std::to_string(stored) +
                                                 " is out of 0.." + std::to_string(kMaxShownCompletions) +
                                                 "; showing " + std::to_string(completions));
    return checkpoints->getCheckpointName() + std::string(completions, '*');
}

// The weekly button takes presses only while the page is active.
void StatsMenu::activate() { mWeeklyButton->Enabled = true; }

void StatsMenu::deActivate() { mWeeklyButton->Enabled = false; }

void StatsMenu::WeeklyScoresClicked(GUIControl::EventData*) {
    // The leaderboard is asked for only when the device is online; otherwise a message tells the
    // player that a connection is needed.
    if (AndroidUtility::I()->isOnline()) services.ShowLeaderBoards(GameServiceManager::LEADERBOARD_WEEK);
    else ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
}

void StatsMenu::update() {
    const int stars = IngameValutaController::I()->getTotal();
    // Setting the text only on a change spares the label needless work, as this runs on each
    // update.
    if (stars != mShownStars) {
        mStarCountLabel->setText(number(stars));
        mShownStars = stars;
    }
    Stats* stats = Stats::I();
    for (int i = 0; i < kNumValues; ++i) {
        const int value = stats->*kRows[i].value;
        if (value == mValues[i].shown) continue;
        mValues[i].label->setText(number(value));
        mValues[i].shown = value;
    }
    // Happens once per page. The rank is read again here because the checkpoint may have moved on
    // since init().
    if (!mRankPanelReady && MenuLogicController::I()->isScorescreenDoneCounting()) {
        mRankLabel->setText(rankName());
        createStarsPanel();
        mRankPanelReady = true;
    }
    // At most one medal is added per update, so three earned stars take three updates. The first
    // can come in the same update that builds the containers.
    if (mRankPanelReady && static_cast<int>(mMedals.size()) < CheckpointController::I()->getNumStars()) addMedal();
}

void StatsMenu::createStarsPanel() {
    const int n = CheckpointController::I()->getCurCheckpoint_numberStarsToAccomplish();
    // Integer division leaves the odd star in row 0: five stars split into 3 and 2, and a single
    // star leaves row 1 empty. Row 0 has to be built first, because addMedal() fills the
    // containers in the order they were made.
    const int b = n / 2;
    createRowOfStars(n - b, 0);
    createRowOfStars(b, 1);
}

void StatsMenu::createRowOfStars(int count, int row) {
    const float t = Globals::I()->getTileSize() * FitToScreenController::I()->getScaleToFitBestFit();
    const Vector2 box = mRankBox->Size.Get();
    for (int i = 0; i < count; ++i) {
        auto* container = new GUIControl();
        StartScreenSprites::setSprite(container, "score menu/medal_container");
        container->Pivot = Vector2(0.5f, 0.5f);
        FitToScreenController::I()->ajustSize(container, 1.f);
        container->Parent = mRankBox;
        // Centres the row on the box. With a box 640 wide, t = 40 and three containers, x is 280,
        // 320 and 360; with two it is 300 and 340. Row 1 lies one t below row 0.
        container->Position = Vector2(0.5f * box.x - 0.5f * t * static_cast<float>(count - 1) + static_cast<float>(i) * t,
                                      0.5f * box.y - static_cast<float>(row) * t);
        mMedalContainers.push_back(container);
    }
}

void StatsMenu::addMedal() {
    // The number of medals so far is also the index of the next free container.
    const int k = static_cast<int>(mMedals.size());
    // Without a container for this index nothing is added and mMedals keeps its size.
    if (k < 0 || k >= static_cast<int>(mMedalContainers.size())) {
        UtilityController::I()->writeWarning("StatsMenu::", "addMedal", "ERROR");
        return;
    }
    auto* medal = new GUIControl();
    StartScreenSprites::setSprite(medal, "score menu/medal");
    medal->Parent = mMedalContainers[static_cast<size_t>(k)];
    FitToScreenController::I()->ajustSize(medal, 1.f);
    mMedals.push_back(medal);
}
