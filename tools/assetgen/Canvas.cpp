#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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

void Canvas::blend(int x, int y, Rgba c, int alpha) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || alpha <= 0) return;
    uint8_t* p = img.pixel(x, y);
    // Straight alpha: the colour over what is there, weighted by how much of each shows.
    const int under = p[3] * (255 - alpha) / 255;
    const int out = alpha + under;
    p[0] = static_cast<uint8_t>((c.r * alpha + p[0] * under) / out);
    p[1] = static_cast<uint8_t>((c.g * alpha + p[1] * under) / out);
    p[2] = static_cast<uint8_t>((c.b * alpha + p[2] * under) / out);
    p[3] = static_cast<uint8_t>(out);
}

void Canvas::blendMask(const uint8_t* mask, int maskW, int maskH, int pitch, int x, int y, Rgba c) {
    for (int my = 0; my < maskH; ++my)
        for (int mx = 0; mx < maskW; ++mx) blend(x + mx, y + my, c, mask[my * pitch + mx] * c.a / 255);
}

namespace {

// Capitals stand about this share of the pixel size above the baseline.
const float kCapShare = 0.73f;
// How far a caption that is short of room may be narrowed before it is made smaller: narrowed letters read
// better than small ones. One that stands at least the readable size at the face's width keeps it.
const float kNarrowest = 0.8f;
const int kReadable = 22;

struct Fit {
    int size;
    float width; // the glyphs' share of the face's width
};

// The largest size at which the lines fit the box, capitals filling its height when the width allows, narrowed
// as far as that takes.
Fit fitted(GlyphPainter& painter, const std::vector<std::string>& lines, int w, int h) {
    const float rows = kCapShare + static_cast<float>(lines.size() - 1) * 1.05f;
    const int tallest = std::max(6, static_cast<int>(static_cast<float>(h) / rows));
    const auto shrunk = [&](Fit fit) {
        for (const std::string& line : lines)
            while (fit.size > 6 && painter.measure(line, fit.size, fit.width) > w) --fit.size;
        return fit;
    };
    const Fit wide = shrunk({tallest, 1.f});
    if (wide.size >= kReadable || wide.size == tallest) return wide;
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, painter.measure(line, tallest));
    return shrunk({tallest, std::max(kNarrowest, static_cast<float>(w) / static_cast<float>(widest))});
}

bool better(const Fit& a, const Fit& b) { return a.size > b.size || (a.size == b.size && a.width > b.width); }

} // namespace

void Canvas::drawLabel(GlyphPainter& painter, const std::string& text, int x, int y, int w, int h, Rgba colour) {
    // One line, or two broken at the space that lets the text stand largest.
    std::vector<std::string> lines = {text};
    Fit fit = fitted(painter, lines, w, h);
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const std::vector<std::string> two = {text.substr(0, at), text.substr(at + 1)};
        const Fit twoFit = fitted(painter, two, w, h);
        if (better(twoFit, fit)) fit = twoFit, lines = two;
    }
    const int size = fit.size;
    const int pitch = size * 105 / 100, cap = static_cast<int>(static_cast<float>(size) * kCapShare);
    int baseline = y + (h - cap - pitch * static_cast<int>(lines.size() - 1)) / 2 + cap;
    for (const std::string& line : lines) {
        const int left = x + (w - painter.measure(line, size, fit.width)) / 2;
        painter.paint(*this, line, size, left, baseline, colour, fit.width);
        baseline += pitch;
    }
}

bool Canvas::save(const std::string& path) const {
    std::string error;
    if (img.savePng(path, &error)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
}
