#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cstdio>

#include "tools/assetgen/GlyphPainter.h"

Canvas::Canvas(int width, int height, Rgba background) : img(width, height) { fillRect(0, 0, width, height, background); }

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(img.width(), x + w), y1 = std::min(img.height(), y + h);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            uint8_t* p = img.pixel(px, py);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

void Canvas::strokeRect(int x, int y, int w, int h, int t, Rgba c) {
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    fillRect(x, y, t, h, c);
    fillRect(x + w - t, y, t, h, c);
}

void Canvas::blendMask(const uint8_t* mask, int maskW, int maskH, int pitch, int x, int y, Rgba c) {
    for (int my = 0; my < maskH; ++my) {
        const int py = y + my;
        if (py < 0 || py >= img.height()) continue;
        for (int mx = 0; mx < maskW; ++mx) {
            const int px = x + mx;
            if (px < 0 || px >= img.width()) continue;
            const int a = mask[my * pitch + mx] * c.a / 255;
            uint8_t* p = img.pixel(px, py);
            p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
            p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
            p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
            p[3] = static_cast<uint8_t>(std::max<int>(p[3], a));
        }
    }
}

void Canvas::drawLabel(GlyphPainter& painter, const std::string& text, int x, int y, int w, int h, Rgba colour) {
    int size = std::max(6, h * 2 / 3);
    while (size > 6 && painter.measure(text, size) > w - 4) --size;
    const int textW = painter.measure(text, size);
    const int baseline = y + (h + size * 7 / 10) / 2;
    painter.paint(*this, text, size, x + (w - textW) / 2, baseline, colour);
}

bool Canvas::save(const std::string& path) const {
    std::string error;
    if (img.savePng(path, &error)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
}
