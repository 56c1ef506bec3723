#include "tools/assetgen/SplashImages.h"

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GlyphPainter.h"

namespace {

struct Poster {
    const char* file;
    int width, height;
    Rgba background, frame, text;
    const char* title;
    const char* subtitle;
    // Where the title stands: its top and its height, in shares of the image's height.
    float titleTop = 0.4f, titleHeight = 0.125f;
};

// Each image has its own colour so a screenshot tells at a glance which one is up.
const Poster kPosters[] = {
    {"AndroidMbSplashscreen.png", 640, 960, {24, 36, 96, 255}, {240, 200, 40, 255}, {255, 255, 255, 255},
     "PUBLISHER", "splash screen"},
    {"Default_frondel_retina.png", 640, 960, {20, 120, 90, 255}, {250, 250, 250, 255}, {255, 240, 200, 255},
     "MAKER LOGO", "river runner"},
    {"Icon.png", 144, 144, {230, 110, 30, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, "ICON", ""},
    // The quit dialog: its box, its buttons and the overlay that is stretched over the screen.
    // The box asks above the row of buttons that the dialog lays over its lower half.
    {"android_quit_box.png", 400, 240, {236, 226, 196, 255}, {120, 80, 40, 255}, {60, 40, 20, 255}, "QUIT THE GAME?",
     "", 0.12f, 0.26f},
    {"android_quit_overlay.png", 20, 20, {20, 30, 70, 255}, {20, 30, 70, 255}, {20, 30, 70, 255}, "", ""},
    {"android_quit_btn_cancel.png", 150, 70, {200, 60, 50, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, "CANCEL",
     "", 0.25f, 0.5f},
    {"android_quit_btn_yes.png", 150, 70, {50, 160, 70, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, "YES", "",
     0.25f, 0.5f},
    // The purchase-result banners.
    {"shop_buy_notify.png", 512, 128, {30, 150, 60, 255}, {255, 255, 255, 255}, {255, 255, 255, 255},
     "PURCHASE DONE", "", 0.25f, 0.5f},
    {"shop_buy_failed.png", 512, 128, {170, 30, 30, 255}, {255, 255, 255, 255}, {255, 255, 255, 255},
     "PURCHASE FAILED", "", 0.25f, 0.5f},
};

} // namespace

bool SplashImages::generate(const std::string& outDir, const std::string& fontDir) {
    GlyphPainter bold(fontDir + "/DejaVuSans-Bold.ttf");
    bool ok = bold.ok();
    for (const Poster& p : kPosters) {
        Canvas canvas(p.width, p.height, p.background);
        const int border = p.width / 24;
        canvas.strokeRect(border, border, p.width - 2 * border, p.height - 2 * border, border / 2 + 1, p.frame);
        if (*p.title)
            canvas.drawLabel(bold, p.title, 2 * border, static_cast<int>(p.titleTop * p.height), p.width - 4 * border,
                             static_cast<int>(p.titleHeight * p.height), p.text);
        if (*p.subtitle)
            canvas.drawLabel(bold, p.subtitle, 2 * border, p.height / 2 + p.height / 20, p.width - 4 * border,
                             p.height / 16, p.frame);
        ok = canvas.save(outDir + "/" + p.file) && ok;
    }
    return ok;
}
