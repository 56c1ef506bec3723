/*
 * Writes two independent sets of files from two constant tables: a property list for each particle
 * effect, and a soft round texture for each tint. A description row is merged with fixed values
 * into one sorted list of keys, printed as XML and saved as text. A texture row becomes a small
 * canvas whose opacity is worked out pixel by pixel from the distance to its centre. Nothing here
 * ties a row of one table to a row of the other, so an effect that is added or renamed has to be
 * changed in both.
 */
#include "tools/assetgen/ParticleFiles.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/XmlText.h"

namespace {

// The values that differ between the effects; the rest of an editor's keys are written as constants.
struct Description {
    // The table fills these fields by position, and all but the name are floats, so two swapped
    // numbers would still compile; keep the order here and in the rows the same. Angles are in
    // degrees, and a variance is the spread to either side of its value: 90 with a variance of 180
    // covers the full circle, 270 with 20 runs from 250 to 290. A duration of -1 is the format's
    // mark for an emitter that does not stop by itself.
    const char* file;
    float maxParticles, duration, lifespan, lifespanVariance;
    float angle, angleVariance, speed, speedVariance;
    float gravityx, gravityy, radial, tangential;
    float startSize, finishSize, positionVariancex, positionVariancey;
};

const Description kDescriptions[] = {
    {"particleSys_tovik_speed.plist", 40, -1, 0.6f, 0.1f, 270, 20, 20, 5, 0, 0, 0, 0, 12, 4, 4, 2},
    {"particle_collide_bank_dust.plist", 30, 0.2f, 0.6f, 0.2f, 90, 60, 60, 20, 0, -60, 0, 0, 14, 6, 6, 2},
    {"particle_collide_boost_area.plist", 40, 0.3f, 0.5f, 0.1f, 90, 180, 90, 30, 0, 0, 0, 20, 16, 2, 10, 10},
    {"particle_collide_stone.plist", 40, 0.15f, 0.9f, 0.2f, 90, 180, 110, 40, 0, -250, 0, 0, 10, 6, 6, 6},
    {"particle_collide_wood.plist", 40, 0.15f, 0.9f, 0.2f, 90, 180, 100, 40, 0, -220, 0, 0, 12, 8, 8, 4},
    {"particle_collide_fire.plist", 50, 0.4f, 0.8f, 0.2f, 90, 30, 60, 20, 0, 40, 0, 0, 18, 4, 8, 4},
    {"particle_rocket.plist", 50, -1, 0.4f, 0.1f, 270, 10, 80, 20, 0, 0, 0, 0, 14, 2, 2, 2},
    {"particle_tovik_in_fire_sys.plist", 40, -1, 0.5f, 0.1f, 90, 20, 40, 10, 0, 50, 0, 0, 14, 2, 6, 4},
    {"particle_big_bling_sys.plist", 30, 0.3f, 0.7f, 0.2f, 90, 180, 70, 20, 0, 0, -40, 0, 16, 0, 10, 10},
    {"particle_small_bling_sys.plist", 30, 0.2f, 0.5f, 0.1f, 90, 180, 50, 10, 0, 0, 0, 0, 10, 0, 6, 6},
    {"particle_new_hiscore_sys.plist", 200, 0.5f, 1.0f, 0.3f, 90, 180, 90, 30, 0, -80, 0, 0, 14, 4, 20, 6},
    {"particle_area_bling_sys.plist", 200, 0.5f, 1.0f, 0.3f, 90, 180, 60, 30, 0, 0, 0, 30, 12, 0, 30, 15},
};

struct Tinted {
    const char* file;
    // Red, green and blue reach the texture; its opacity comes from the disc's shape instead.
    Rgba colour;
};

// Twelve hues 30 degrees apart, to tell the effects apart on a screenshot.
const Tinted kTextures[] = {
    {"particle_tovik_speed_HD.png", {0, 255, 255, 255}},
    {"particle_collide_bank_dust_HD.png", {255, 0, 128, 255}},
    {"particle_white_blur_HD.png", {0, 128, 255, 255}},
    {"particle_collide_stone_HD.png", {128, 0, 255, 255}},
    {"particle_collide_wood_HD.png", {128, 255, 0, 255}},
    {"particle_collide_fire_HD.png", {255, 128, 0, 255}},
    {"particle_rocket_HD.png", {255, 0, 0, 255}},
    {"particle_tovik_in_fire_HD.png", {255, 255, 0, 255}},
    {"particle_big_bling_HD.png", {0, 255, 0, 255}},
    {"particle_small_bling_HD.png", {0, 255, 128, 255}},
    {"particle_new_hiscore_HD.png", {255, 0, 255, 255}},
    {"particle_area_bling_HD.png", {0, 0, 255, 255}},
};

// In pixels. The disc touches the sides of the square, so its radius is half of this, 32.
const int kTextureSide = 64;

// Every number goes out as a real, whole ones too. The stream's default of six significant digits
// turns 0.6f into 0.6 and not 0.60000002, and 270 into 270. The name is not escaped, so it must
// hold no XML markup characters.
void key(std::ostringstream& out, const std::string& name, float value) {
    out << "\t<key>" << name << "</key>\n\t<real>" << value << "</real>\n";
}

// The start and finish colours are white with no variance, so the hue on screen is left to the
// texture, while alpha runs from 1 to 0 and lets a particle fade out over its life. The start size
// varies by a quarter of itself: a size of 16 gives a variance of 4.
bool writeDescription(const std::string& outDir, const Description& d) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n";
    // Alphabetical, as the editors keep them.
    const std::vector<std::pair<std::string, float>> keys = {
        {"angle", d.angle},
        {"angleVariance", d.angleVariance},
        {"blendFuncDestination", 771}, // covering, so that each tint stays itself on a screenshot
        {"blendFuncSource", 770},
        {"duration", d.duration},
        {"emitterType", 0},
        {"finishColorAlpha", 0},
        {"finishColorBlue", 1},
        {"finishColorGreen", 1},
        {"finishColorRed", 1},
        {"finishColorVarianceAlpha", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceRed", 0},
        {"finishParticleSize", d.finishSize},
        {"finishParticleSizeVariance", 0},
        {"gravityx", d.gravityx},
        {"gravityy", d.gravityy},
        {"maxParticles", d.maxParticles},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"particleLifespan", d.lifespan},
        {"particleLifespanVariance", d.lifespanVariance},
        {"radialAccelVariance", 0},
        {"radialAcceleration", d.radial},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"sourcePositionVariancex", d.positionVariancex},
        {"sourcePositionVariancey", d.positionVariancey},
        {"sourcePositionx", 160},
        {"sourcePositiony", 240},
        {"speed", d.speed},
        {"speedVariance", d.speedVariance},
        {"startColorAlpha", 1},
        {"startColorBlue", 1},
        {"startColorGreen", 1},
        {"startColorRed", 1},
        {"startColorVarianceAlpha", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceRed", 0},
        {"startParticleSize", d.startSize},
        {"startParticleSizeVariance", d.startSize / 4},
        {"tangentialAccelVariance", 0},
        {"tangentialAcceleration", d.tangential},
    };
    for (const auto& k : keys) key(out, k.first, k.second);
    // The game always hands over its own texture; editors still name theirs.
    out << "\t<key>textureFileName</key>\n\t<string>" << XmlText::escape(d.file) << ".png</string>\n";
    out << "</dict>\n</plist>\n";
    return XmlText::save(outDir + "/" + d.file, out.str());
}

// A disc of the tint, opaque in its inner half and fading to nothing at its rim.
bool writeTexture(const std::string& outDir, const Tinted& t) {
    Canvas canvas(kTextureSide, kTextureSide, {0, 0, 0, 0});
    const float centre = kTextureSide / 2.f;
    for (int y = 0; y < kTextureSide; ++y)
        for (int x = 0; x < kTextureSide; ++x) {
            // Distance of the pixel's middle from the disc's centre, as a share of the radius: 0
            // at the centre, 1 at the rim, and about 1.39 in the corners of the square.
            const float r = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Up to r = 0.5 the clamp holds alpha at 1; r = 0.75 gives 0.5, stored as 128, and
            // from r = 1 outwards it is 0.
            const float alpha = std::min(1.f, std::max(0.f, 2.f * (1.f - r)));
            uint8_t* p = canvas.image().pixel(x, y);
            // The tint is stored even where the pixel is fully transparent, so the colour stays
            // the same right across the rim.
            p[0] = t.colour.r, p[1] = t.colour.g, p[2] = t.colour.b;
            p[3] = static_cast<uint8_t>(alpha * 255.f + 0.5f);
        }
    return canvas.save(outDir + "/" + t.file);
}

} // namespace

bool ParticleFiles::generate(const std::string& outDir) {
    bool ok = true;
    // The write stands before `&& ok`, because the other way round the first failure would skip
    // the rest. One failed file makes the result false, yet the remaining ones are still
    // attempted.
    for (const Description& d : kDescriptions) ok = writeDescription(outDir, d) && ok;
    for (const Tinted& t : kTextures) ok = writeTexture(outDir, t) && ok;
    return ok;
}
