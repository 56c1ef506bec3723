#include "libs/GuiSystem2/GUIColour.h"

#include <cmath>

namespace {

// Out-of-range fractions clamp instead of overflowing the byte.
unsigned char toByte(float fraction) {
    const float scaled = fraction * 255.f;
    if (!(scaled > 0.f)) return 0;
    if (scaled >= 255.f) return 255;
    return static_cast<unsigned char>(scaled);
}

float toFraction(unsigned char byte) { return byte / 255.f; }

float lerp(unsigned char from, unsigned char to, float t) {
    return toFraction(from) + (toFraction(to) - toFraction(from)) * t;
}

} // namespace

GUIColour::GUIColour(float r, float g, float b, float a) : r(toByte(r)), g(toByte(g)), b(toByte(b)), a(toByte(a)) {}

GUIColour GUIColour::Lerp(const GUIColour& from, const GUIColour& to, float t) {
    return GUIColour(lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t));
}

GUIColour GUIColour::HslToRgb(double h, double s, double v, double a) {
    const auto colour = [a](double red, double green, double blue) {
        return GUIColour(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                         static_cast<float>(a));
    };
    if (!std::isfinite(h)) h = 0.0; // the wrap below would never end
    h = std::fmod(h, 360.0);
    if (h < 0.0) h += 360.0;
    h = std::fmod(h, 360.0);
    if (s == 0.0) return colour(v, v, v);
    const double sector = std::floor(h / 60.0);
    const double f = h / 60.0 - sector;
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    switch (static_cast<int>(sector)) {
    case 0: return colour(v, t, p);
    case 1: return colour(q, v, p);
    case 2: return colour(p, v, t);
    case 3: return colour(p, q, v);
    case 4: return colour(t, p, v);
    default: return colour(v, p, q);
    }
}
