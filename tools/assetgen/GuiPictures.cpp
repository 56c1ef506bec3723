#include "tools/assetgen/GuiPictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/platform/AndroidLocalization.h"
#include "tools/assetgen/FishPictures.h"
#include "tools/assetgen/GlyphPainter.h"
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/PickupPictures.h"

namespace {

enum Style {
    Button, TopButton, HighButton, Panel, Tile, Label, Star, Medal, Lock, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Tick, Cross,
    Lamp, Fish, Badge, PriceBox, Slot, Glow, Sky, Sun, Plant, Forbid, Bag, Dodge, Present, Flag, Reward, Tilt, BowlBack, BowlFront, Shadow, HintCard
};

// The share of the tutorial hint's picture, from its top, that its card fills.
const float kHintCardShare = 0.7f;

// A sprite's look by its name: the first row whose pattern the name holds wins. A caption that begins with
// "TXT__" is the text table's row of that key.
struct Rule {
    const char* pattern;
    Style style;
    const char* caption;
};

const Rule kRules[] = {
    // The captions the text table has for its buttons.
    {"Start menu/btn_leaderboards", Button, "TXT__CURTAIN_LEADERBOARDS"},
    {"Start menu/btn_achievements", Button, "TXT__CURTAIN_ACHIEVEMENTS"},
    {"Start menu/btn_FX_off", Button, "TXT__CURTAIN_FX_OFF"},
    {"Start menu/btn_FX", Button, "TXT__CURTAIN_FX_ON"},
    {"Start menu/btn_music_off", Button, "TXT__CURTAIN_MUSIC_OFF"},
    {"Start menu/btn_music", Button, "TXT__CURTAIN_MUSIC_ON"},
    {"Start menu/btn_tutoriel_off", Button, "TXT__CURTAIN_TUTORIAL_OFF"},
    {"Start menu/btn_tutoriel", Button, "TXT__CURTAIN_TUTORIAL_ON"},
    {"Start menu/btn_credits", Button, "TXT__CURTAIN_BUTTON_CREDITS"},
    {"Start menu/btn_pelinora_off", Button, "TXT__CURTAIN_PELINORA_VOICE_OFF"},
    {"Start menu/btn_pelinora_on", Button, "TXT__CURTAIN_PELINORA_VOICE_ON"},
    {"top menu/topmenu_stats", Button, "TXT__INGAMEMENU_TOPBAR_STATS"},
    {"top menu/topmenu_goals", Button, "TXT__INGAMEMENU_TOPBAR_GOALS"},
    {"top menu/topmenu_score", Button, "TXT__INGAMEMENU_TOPBAR_SCORE"},
    {"top menu/topmenu_shop", Button, "TXT__INGAMEMENU_TOPBAR_USE_STARS"},
    {"top menu/topmenu_getstars", Button, "TXT__INGAMEMENU_TOPBAR_GET_STARS"},
    {"top menu/topmenu_challenges", Button, "TXT__INGAMEMENU_TOPBAR_CHALLENGES"},
    {"score menu/btn_play", Button, "TXT__INGAMEMENU_PLAY_NOW"},
    {"score menu/btn_headstart", Button, "TXT__INGAMEMENU_HEADSTART"},
    {"score menu/btn_continue", Button, "TXT__INGAMEMENU_CONTINUE"},
    {"score menu/btn_get_stars", Button, "TXT__INGAMEMENU_TOPBAR_GET_STARS"},
    {"shop menu/btn_getstars", Button, "TXT__INGAMEMENU_GET_MORE_STARS"},
    // Its lower part hangs behind the bottom bar's continue button.
    {"stats menu/weekly_hiscore_btn", HighButton, "TXT__INGAMEMENU_WEEKLY_HISCORE"},
    // Short words for the others.
    {"pause_btn", Button, "PAUSE"},
    {"btn_close", Button, "CLOSE"},
    {"btn_back", Button, "BACK"},
    // Its lower half lies under the Twitter button and the post banner: the caption stands in its top.
    {"btn_facebook", TopButton, "POST"},
    {"btn_twitter", Button, "TWEET"},
    {"btn_everyplay", Button, "VIDEO"},
    {"btn_options", Button, "OPTIONS"},
    {"btn_moregames", Button, "MORE"},
    {"btn_shop", Button, "SHOP"},
    {"btn_trophyroom", Button, "TROPHIES"},
    {"xmas_start_btn", Button, "START"},
    {"xmas/menu1/btn_play", Button, "PLAY"},
    {"btn_upgrade_complete", Button, "DONE"},
    {"btn_upgrade", Button, "UPGRADE"},
    {"btn_buy", Button, "BUY"},
    {"btn_get", Button, "GET"},
    {"btn_use", Button, "USE"},
    {"wallpaper_xmas_btn", Button, "XMAS"},
    {"free_stars", Button, "FREE STARS"},
    {"score menu/get_stars", Button, "GET STARS"},
    {"post_banner", Reward, "+100"}, // what a post earns; the taps on it go to the buttons under it
    {"swipetostart", Label, "SWIPE TO START"},
    {"logotype", Label, "TOVIK"},
    {"countdown/counter_1", Label, "1"},
    {"countdown/counter_2", Label, "2"},
    {"countdown/counter_3", Label, "3"},
    {"gui_meters", Label, "m"},
    // The start screen's bowl and the chaser's shadow walking over the buttons, which show through both.
    {"startscreen_bowl_back", BowlBack, ""},
    {"startscreen_bowl_front", BowlFront, ""},
    {"Start menu/pelinora", Shadow, ""},
    {"Start menu/sky", Sky, ""},
    // Light round a number or a banner, gone well inside the sprite's edge: the score page turns it four times
    // its size, and its neighbours must not see it.
    {"score_glow", Glow, ""},
    {"Start menu/sun", Sun, ""},
    {"Start menu/plant", Plant, ""},
    {"tutorial/device_tilt", Tilt, ""},
    // The tutorial's goals page: its hint stands over the paused run, whose prompts would show behind it.
    {"goal_reach_ingame", HintCard, ""},
    // What a goal asks, on the goals page and on an advent day.
    {"goal_avoid", Forbid, ""},
    {"die_by_", Forbid, ""},
    {"goal_buy", Bag, ""},
    {"goal_collect", Star, ""},
    {"goal_dodge", Dodge, ""},
    {"condition_dive", ArrowDown, ""},
    {"condition_jump", ArrowUp, ""},
    {"condition_meters", Flag, ""},
    {"condition_bank", Dodge, ""},
    {"condition_orange_present", Present, ""},
    {"condition_use_", Badge, ""},
    {"goal_destructive", Badge, ""},
    // The continue offer's box: "Cost" in black on the light left of its top line, the price in white on the dark
    // right, "BUY" on the button below.
    {"GameOverContinue/bg", PriceBox, ""},
    // The rank panel's empty places for medals.
    {"medal_container", Slot, ""},
    // Icons.
    {"topmenu_left", ArrowLeft, ""},
    {"topmenu_right", ArrowRight, ""},
    {"tutorial/arrow", ArrowUp, ""},
    {"lock", Lock, ""},
    {"medal", Medal, ""},
    {"award", Medal, ""},
    {"achievement_icons", Medal, ""},
    {"process_success", Tick, ""},
    {"done_yes", Tick, ""},
    {"thumbs_up", Tick, ""},
    {"process_failed", Cross, ""},
    {"done_no", Cross, ""},
    {"light_", Lamp, ""},
    {"gui_star", Star, ""},
    {"item_star", Star, ""},
    {"share_star", Star, ""},
    {"info panels/star", Star, ""},
    {"goal_reach", Star, ""},
    {"condition_star", Star, ""},
    {"stars_icon", Star, ""},
    {"-stars_icon", Star, ""},
    {"item_pic_", Badge, ""},
    {"booster_", Badge, ""},
    {"box_tovik", Tile, ""}, // the offline cover darkens all of it
    {"fish", Fish, ""},
    {"tovik", Fish, ""},
    {"pingy", Fish, ""},
    // Boxes and panels.
    {"container", Panel, ""},
    {"box", Panel, ""},
    {"banner", Panel, ""},
    {"ribbon", Panel, ""},
    {"/bg", Panel, ""},
    {"trophyroom", Panel, ""},
    {"use_boosters", Panel, ""},
    {"boosters_price", Panel, ""},
    {"present_counter", Panel, ""},
    {"btn", Button, nullptr}, // a button no row names: the words of its name
};

const Rgba kWhite = {255, 255, 255, 255};
const Rgba kInk = {30, 24, 20, 255};

const Rule* ruleFor(const std::string& name) {
    for (const Rule& rule : kRules)
        if (name.find(rule.pattern) != std::string::npos) return &rule;
    return nullptr;
}

std::string textOf(const char* key) {
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i)
        if (std::strcmp(AndroidLocalization::rows[i].key, key) == 0) return AndroidLocalization::rows[i].text;
    return "";
}

// "shop menu/btn_daily_bonus" says DAILY BONUS.
std::string wordsOf(const std::string& name) {
    std::string words = name.substr(name.find_last_of('/') + 1);
    for (const char* cut : {"btn_", "_btn", "_state1", "_state2"}) {
        const size_t at = words.find(cut);
        if (at != std::string::npos) words.erase(at, std::strlen(cut));
    }
    for (char& c : words) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return words;
}

Rgba darker(Rgba c, float share) { return Pen::mix(c, {0, 0, 0, c.a}, share); }
Rgba lighter(Rgba c, float share) { return Pen::mix(c, {255, 255, 255, c.a}, share); }

// The text with a dark edge, so that it reads on any colour.
void inscribe(Canvas& canvas, GlyphPainter& font, const std::string& text, int x, int y, int w, int h) {
    canvas.drawLabel(font, text, x + 2, y + 2, w, h, Pen::withAlpha(kInk, 200));
    canvas.drawLabel(font, text, x, y, w, h, kWhite);
}

// A raised button; its caption fills the share of its face from `top` down to `bottom`.
void button(Canvas& canvas, GlyphPainter& font, Pen& pen, const std::string& text, int x, int y, int w, int h, Rgba c,
            float top = 0.16f, float bottom = 0.84f) {
    const float side = static_cast<float>(std::min(w, h));
    const float r = std::min(28.f, side * 0.3f), edge = std::max(2.f, side * 0.05f);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    pen.roundRect(0, 0, fw, fh, r, darker(c, 0.45f));
    pen.roundRect(edge, edge, fw - 2 * edge, fh - 2 * edge, r - edge, c);
    pen.roundRect(edge * 2, edge * 1.5f, fw - 4 * edge, fh * 0.38f, r - edge, {255, 255, 255, 45});
    const int inset = static_cast<int>(edge) + 3; // a little face left and right of the caption and its shadow
    inscribe(canvas, font, text, x + inset, y + static_cast<int>(top * fh), w - 2 * inset,
             static_cast<int>((bottom - top) * fh));
}

// A frame round a panel in the sprite's colour.
void panel(Pen& pen, int w, int h, Rgba c) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), side = std::min(fw, fh);
    const float edge = std::max(2.f, side * 0.04f);
    pen.roundRect(0, 0, fw, fh, 0, darker(c, 0.5f));
    pen.roundRect(edge, edge, fw - 2 * edge, fh - 2 * edge, 0, c);
}

void tile(Pen& pen, float w, float h, Rgba c) {
    const float r = std::min(16.f, std::min(w, h) * 0.12f), edge = std::max(2.f, std::min(w, h) * 0.04f);
    pen.roundRect(0, 0, w, h, r, darker(c, 0.5f));
    pen.roundRect(edge, edge, w - 2 * edge, h - 2 * edge, r - edge, c);
}

void tick(Pen& pen, float s, Rgba c) {
    pen.line({-0.55f * s, 0.f}, {-0.15f * s, 0.4f * s}, 0.22f * s, c);
    pen.line({-0.15f * s, 0.4f * s}, {0.6f * s, -0.45f * s}, 0.22f * s, c);
}

void cross(Pen& pen, float s, Rgba c) {
    pen.line({-0.45f * s, -0.45f * s}, {0.45f * s, 0.45f * s}, 0.22f * s, c);
    pen.line({-0.45f * s, 0.45f * s}, {0.45f * s, -0.45f * s}, 0.22f * s, c);
}

void arrow(Pen& pen, float s, float degrees, Rgba c) {
    Pen turned = pen;
    turned.move(0, 0, degrees);
    turned.polygon({{0, -0.8f * s}, {0.6f * s, 0}, {0.25f * s, 0}, {0.25f * s, 0.7f * s}, {-0.25f * s, 0.7f * s},
                    {-0.25f * s, 0}, {-0.6f * s, 0}},
                   darker(c, 0.5f));
    turned.move(0, 0, 0, 0.82f);
    turned.polygon({{0, -0.8f * s}, {0.6f * s, 0}, {0.25f * s, 0}, {0.25f * s, 0.7f * s}, {-0.25f * s, 0.7f * s},
                    {-0.25f * s, 0}, {-0.6f * s, 0}},
                   c);
}

void icon(Pen& pen, Style style, float s, Rgba c, const std::string& name) {
    switch (style) {
    case Star:
        pen.star(0, 0.05f * s, 0.95f * s, 0.4f * s, 5, {200, 140, 0, 255});
        pen.star(0, 0.05f * s, 0.8f * s, 0.34f * s, 5, {255, 215, 50, 255});
        break;
    case Medal:
        pen.polygon({{-0.45f * s, -0.95f * s}, {-0.1f * s, -0.95f * s}, {0.15f * s, -0.2f * s}, {-0.2f * s, -0.2f * s}}, {200, 50, 60, 255});
        pen.polygon({{0.45f * s, -0.95f * s}, {0.1f * s, -0.95f * s}, {-0.15f * s, -0.2f * s}, {0.2f * s, -0.2f * s}}, {50, 90, 200, 255});
        pen.circle(0, 0.3f * s, 0.6f * s, {190, 130, 20, 255});
        pen.circle(0, 0.3f * s, 0.48f * s, {250, 200, 60, 255});
        pen.star(0, 0.32f * s, 0.32f * s, 0.14f * s, 5, {255, 240, 170, 255});
        break;
    case Lock:
        pen.ring(0, -0.3f * s, 0.38f * s, 0.16f * s, {170, 170, 180, 255});
        pen.roundRect(-0.6f * s, -0.25f * s, 1.2f * s, 1.0f * s, 0.15f * s, {230, 180, 40, 255});
        pen.circle(0, 0.15f * s, 0.12f * s, kInk);
        pen.roundRect(-0.05f * s, 0.15f * s, 0.1f * s, 0.35f * s, 0.04f * s, kInk);
        break;
    case ArrowLeft: arrow(pen, s, -90.f, c); break;
    case ArrowRight: arrow(pen, s, 90.f, c); break;
    case ArrowUp: arrow(pen, s, 0.f, c); break;
    case ArrowDown: arrow(pen, s, 180.f, c); break;
    case Forbid: // a hazard, struck through
        pen.circle(0, 0, 0.55f * s, {120, 110, 100, 255});
        pen.star(0, 0, 0.42f * s, 0.2f * s, 7, {250, 140, 40, 255});
        pen.ring(0, 0, 0.85f * s, 0.16f * s, {220, 40, 40, 255});
        pen.line({-0.6f * s, -0.6f * s}, {0.6f * s, 0.6f * s}, 0.16f * s, {220, 40, 40, 255});
        break;
    case Bag: // a shopping bag with a star on it
        pen.ring(0, -0.35f * s, 0.3f * s, 0.1f * s, darker(c, 0.4f));
        pen.roundRect(-0.65f * s, -0.35f * s, 1.3f * s, 1.15f * s, 0.12f * s, {240, 240, 235, 255});
        pen.star(0, 0.25f * s, 0.4f * s, 0.17f * s, 5, {255, 200, 40, 255});
        break;
    case Dodge: // a step aside either way
        pen.roundRect(-0.12f * s, -0.8f * s, 0.24f * s, 1.6f * s, 0.1f * s, {255, 255, 255, 150});
        pen.move(-0.5f * s, 0);
        arrow(pen, 0.5f * s, -90.f, c);
        pen.move(s, 0);
        arrow(pen, 0.5f * s, 90.f, c);
        break;
    case Present:
        pen.roundRect(-0.7f * s, -0.4f * s, 1.4f * s, 1.1f * s, 0.08f * s, {250, 130, 30, 255});
        pen.roundRect(-0.8f * s, -0.6f * s, 1.6f * s, 0.35f * s, 0.08f * s, {255, 160, 60, 255});
        pen.roundRect(-0.12f * s, -0.6f * s, 0.24f * s, 1.3f * s, 0, {250, 230, 80, 255});
        pen.ellipse(-0.25f * s, -0.75f * s, 0.25f * s, 0.15f * s, {250, 230, 80, 255});
        pen.ellipse(0.25f * s, -0.75f * s, 0.25f * s, 0.15f * s, {250, 230, 80, 255});
        break;
    case Flag: // a distance marker
        pen.line({-0.5f * s, -0.85f * s}, {-0.5f * s, 0.85f * s}, 0.14f * s, {90, 60, 40, 255});
        pen.polygon({{-0.45f * s, -0.85f * s}, {0.7f * s, -0.35f * s}, {-0.45f * s, 0.35f * s}}, {230, 50, 50, 255});
        pen.roundRect(-0.8f * s, 0.7f * s, 1.6f * s, 0.2f * s, 0.08f * s, {255, 255, 255, 200});
        break;
    case Tick: tick(pen, 0.9f * s, kWhite); break;
    case Cross: cross(pen, 0.9f * s, kWhite); break;
    case Lamp: {
        const bool off = name.find("off") != std::string::npos;
        const Rgba lit = name.find("red") != std::string::npos     ? Rgba{240, 60, 60, 255}
                         : name.find("green") != std::string::npos ? Rgba{60, 210, 90, 255}
                         : name.find("blue") != std::string::npos  ? Rgba{70, 130, 250, 255}
                                                                   : Rgba{110, 110, 110, 255};
        pen.roundRect(-0.25f * s, -0.95f * s, 0.5f * s, 0.35f * s, 0.08f * s, {90, 90, 90, 255});
        pen.circle(0, 0.15f * s, 0.75f * s, off ? lit : lighter(lit, 0.2f));
        if (!off) pen.circle(-0.25f * s, -0.1f * s, 0.22f * s, {255, 255, 255, 160});
        break;
    }
    default: break;
    }
}

// A phone tipped to the right, its upright outline behind it and the arrows of the tilt either side.
void tilt(Pen& pen, float w, float h) {
    const float s = h * 0.4f;
    Pen phone = pen;
    phone.move(w / 2, h / 2);
    phone.roundRect(-0.55f * s, -s, 1.1f * s, 2 * s, 0.18f * s, {255, 255, 255, 70});
    phone.move(0, 0, 22.f);
    phone.roundRect(-0.55f * s, -s, 1.1f * s, 2 * s, 0.18f * s, {40, 40, 50, 255});
    phone.roundRect(-0.45f * s, -0.8f * s, 0.9f * s, 1.5f * s, 0.06f * s, {120, 200, 240, 255});
    phone.circle(0, 0.85f * s, 0.08f * s, {200, 200, 200, 255});
    for (const float side : {-1.f, 1.f}) {
        Pen arrowPen = pen;
        arrowPen.move(w / 2 + side * 1.9f * s, h / 2);
        arrow(arrowPen, 0.55f * s, side * 90.f + side * 20.f, {255, 220, 60, 255});
    }
}

// The chaser from the side, walking left with her net over the shoulder: a soft dark shape.
void shadow(Pen& pen, float w, float h) {
    const Rgba dark = {20, 15, 30, 110};
    const float u = std::min(w / 150.f, h / 200.f);
    Pen body = pen;
    body.move(w / 2, h / 2, 0, u);
    body.circle(-8, -70, 16, dark);                                        // head
    body.polygon({{-22, -52}, {12, -52}, {22, 20}, {-28, 20}}, dark);       // coat
    body.line({-10, 20}, {-30, 88}, 12, dark);                              // front leg
    body.line({6, 20}, {22, 88}, 12, dark);                                 // back leg
    body.line({-14, -40}, {-40, 0}, 9, dark);                               // arm
    body.line({4, -44}, {50, -96}, 5, dark);                                // the net's handle
    body.ring(56, -80, 18, 5, dark);                                        // its hoop
}

// The power-up a shop or booster picture stands for, as the river's badges number them.
int badgeOf(const std::string& name) {
    if (name.find("greenstar") != std::string::npos) return 3; // the green star is the superstar
    const char* const kinds[] = {"rocket", "shield", "magnet", "superstar", "shrink", "destructive"};
    for (int k = 0; k < 6; ++k)
        if (name.find(kinds[k]) != std::string::npos) return k;
    return static_cast<int>(name.size() % 6);
}

} // namespace

std::string GuiPictures::caption(const std::string& name) {
    const Rule* rule = ruleFor(name);
    if (!rule || !rule->caption || !*rule->caption) return rule && rule->style == Button ? wordsOf(name) : "";
    return std::strncmp(rule->caption, "TXT__", 5) == 0 ? textOf(rule->caption) : rule->caption;
}

void GuiPictures::paint(Canvas& canvas, GlyphPainter& font, const std::string& name, int x, int y, int w, int h,
                        Rgba colour) {
    const Rule* rule = ruleFor(name);
    const Style style = rule ? rule->style : Tile;
    Pen pen(canvas, x, y, w, h);
    pen.place(static_cast<float>(x), static_cast<float>(y), 1.f);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float side = std::min(fw, fh);
    switch (style) {
    case Button: button(canvas, font, pen, caption(name), x, y, w, h, colour); return;
    case TopButton: button(canvas, font, pen, caption(name), x, y, w, h, colour, 0.08f, 0.36f); return;
    case HighButton: button(canvas, font, pen, caption(name), x, y, w, h, colour, 0.1f, 0.7f); return;
    case Reward: {
        // A ribbon with the reward and its star.
        pen.roundRect(0, fh * 0.15f, fw, fh * 0.7f, fh * 0.2f, {200, 40, 60, 255});
        pen.roundRect(fw * 0.03f, fh * 0.2f, fw * 0.94f, fh * 0.6f, fh * 0.16f, {235, 70, 80, 255});
        inscribe(canvas, font, caption(name), x + w / 12, y + h / 4, w * 7 / 12, h / 2);
        pen.star(fw * 0.8f, fh * 0.52f, fh * 0.36f, fh * 0.15f, 5, {255, 215, 50, 255});
        return;
    }
    case PriceBox:
        tile(pen, fw, fh, {60, 150, 200, 255});
        pen.roundRect(fw * 0.03f, fh * 0.04f, fw * 0.45f, fh * 0.26f, fh * 0.06f, {245, 235, 210, 255});
        pen.roundRect(fw * 0.48f, fh * 0.04f, fw * 0.49f, fh * 0.26f, fh * 0.06f, {25, 40, 80, 255});
        return;
    case Slot:
        // A round hollow where a medal will sit, with its faint outline.
        pen.circle(fw / 2, fh / 2, side * 0.46f, darker(colour, 0.55f));
        pen.circle(fw / 2, fh / 2, side * 0.38f, darker(colour, 0.3f));
        pen.star(fw / 2, fh / 2, side * 0.24f, side * 0.1f, 5, {255, 255, 255, 60});
        return;
    case Tilt: tilt(pen, fw, fh); return;
    case BowlBack:
        // The water in the round bowl; what lies behind shows faintly through it.
        pen.circle(fw / 2, fh / 2, side * 0.49f, {150, 200, 235, 200});
        pen.circle(fw / 2, fh / 2, side * 0.45f, {70, 150, 220, 190});
        pen.ellipse(fw / 2, fh * 0.3f, side * 0.38f, side * 0.08f, {255, 255, 255, 60});
        pen.roundRect(fw * 0.25f, fh * 0.82f, fw * 0.5f, fh * 0.1f, fh * 0.04f, {230, 210, 150, 230}); // sand
        return;
    case BowlFront:
        // The glass before the fish: a faint tint, darker towards its lower curve, and two shines.
        pen.ellipse(fw / 2, fh * 0.45f, fw * 0.48f, fh * 0.5f, {200, 230, 255, 40});
        pen.ellipse(fw / 2, fh * 0.7f, fw * 0.4f, fh * 0.25f, {60, 120, 190, 50});
        pen.line({fw * 0.18f, fh * 0.3f}, {fw * 0.26f, fh * 0.7f}, side * 0.05f, {255, 255, 255, 130});
        pen.line({fw * 0.3f, fh * 0.22f}, {fw * 0.33f, fh * 0.36f}, side * 0.035f, {255, 255, 255, 110});
        return;
    case Shadow: shadow(pen, fw, fh); return;
    case Glow: {
        // Rays that fade outwards round a disc of the sprite's colour; the page or banner turns them.
        const float core = side * 0.2f, reach = side * 0.29f;
        for (int ray = 0; ray < 8; ++ray) {
            Pen turned = pen;
            turned.move(fw / 2, fh / 2, ray * 45.f);
            for (int step = 0; step < 4; ++step) {
                const float from = core + (reach - core) * step / 4.f, to = core + (reach - core) * (step + 1) / 4.f;
                const float half = side * 0.05f * (1.f - step / 5.f);
                turned.polygon({{-half, -from}, {half, -from}, {half * 0.6f, -to}, {-half * 0.6f, -to}},
                               Pen::withAlpha(lighter(colour, 0.4f), 200 - 45 * step));
            }
        }
        pen.circle(fw / 2, fh / 2, core * 1.15f, Pen::withAlpha(lighter(colour, 0.3f), 140));
        pen.circle(fw / 2, fh / 2, core, colour);
        return;
    }
    case Sky:
        // Deeper blue overhead, paler towards the horizon, in bands.
        for (int band = 0; band < 8; ++band)
            pen.roundRect(0, fh * band / 8.f, fw, fh / 8.f + 1.f, 0,
                          Pen::mix({70, 130, 210, 255}, {190, 225, 245, 255}, band / 7.f));
        return;
    case Sun:
        for (int ray = 0; ray < 12; ++ray) {
            Pen turned = pen;
            turned.move(fw / 2, fh / 2, ray * 30.f);
            turned.polygon({{-side * 0.05f, -side * 0.3f}, {0, -side * 0.49f}, {side * 0.05f, -side * 0.3f}},
                           {255, 200, 60, 255});
        }
        pen.circle(fw / 2, fh / 2, side * 0.3f, {255, 190, 40, 255});
        pen.circle(fw / 2, fh / 2, side * 0.26f, {255, 225, 90, 255});
        return;
    case Plant: {
        // Three leaves from the sand; each frame of the animation sways them by its number.
        const int frame = name.size() > 4 ? std::atoi(name.c_str() + name.size() - 4) : 0;
        const float sway = 3.f * std::sin(static_cast<float>(frame) / 29.f * 6.2832f);
        for (int leaf = -1; leaf <= 1; ++leaf) {
            const Pen::Pt root = {fw / 2 + leaf * fw * 0.15f, fh};
            const Pen::Pt mid = {root.x + sway * fw * 0.02f + leaf * fw * 0.05f, fh * 0.55f};
            const Pen::Pt tip = {mid.x + sway * fw * 0.03f, fh * (0.12f + 0.08f * (leaf + 1))};
            pen.line(root, mid, fw * 0.16f, {40, 140, 60, 255});
            pen.line(mid, tip, fw * 0.12f, {70, 180, 80, 255});
        }
        return;
    }
    case HintCard: {
        // A card with the goal's star over the upper share of the picture, which the page centres above its text:
        // the card hides the run's prompts behind the hint and ends above the text, which it would cover.
        const float card = fh * kHintCardShare;
        tile(pen, fw, card, colour);
        pen.move(fw / 2, card / 2);
        icon(pen, Star, std::min(fw, card) * 0.28f, lighter(colour, 0.5f), name);
        return;
    }
    case Panel: panel(pen, w, h, colour); return;
    case Tile:
    case Label:
        tile(pen, fw, fh, colour);
        if (style == Label) inscribe(canvas, font, caption(name), x + w / 12, y + h / 8, w - w / 6, h * 5 / 8);
        return;
    case Fish: {
        // The fish lies across a wide picture and stands in a tall one.
        const bool across = w > h;
        const float length = across ? fw : fh, breadth = across ? fh : fw;
        pen.move(fw / 2, fh / 2, across ? 90.f : 0.f, std::min(length / 135.f, breadth / 56.f) * 0.9f);
        pen.move(0, -16);
        FishPictures::body(pen, name.find("daror") != std::string::npos || name.find("pingy") != std::string::npos,
                           12.f, kWhite, 0.f);
        FishPictures::eyes(pen, 0, -1, 1);
        return;
    }
    case Badge: {
        tile(pen, fw, fh, colour);
        pen.move(fw / 2, fh / 2, 0, side / 120.f);
        RiverLooks::Look look;
        look.subject = RiverLooks::PowerupIcon;
        look.variant = badgeOf(name);
        PickupPictures::paint(pen, look);
        return;
    }
    default:
        // The symbol on a tile of the sprite's colour.
        tile(pen, fw, fh, colour);
        pen.move(fw / 2, fh / 2);
        icon(pen, style, side * 0.28f, lighter(colour, 0.5f), name);
        return;
    }
}
