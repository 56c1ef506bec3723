#pragma once

// A vertex colour of four bytes.
class GUIColour {
public:
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;

    GUIColour() = default;
    GUIColour(unsigned char r, unsigned char g, unsigned char b) : r(r), g(g), b(b) {}
    GUIColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a) : r(r), g(g), b(b), a(a) {}
    // Fractions 0..1; each byte is the fraction times 255, truncated (0.5 gives 127).
    GUIColour(float r, float g, float b, float a);

    bool operator==(const GUIColour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const GUIColour& o) const { return !(*this == o); }

    static GUIColour Lerp(const GUIColour& from, const GUIColour& to, float t);
    // Hue in degrees, saturation and value 0..1.
    static GUIColour HslToRgb(double h, double s, double v, double a);
};
