/*
 * Simulates a particle effect and draws its particles as one triangle list. Each update first
 * spawns what the emission rate and the limit allow, then steps every particle and removes those
 * whose life is over; draw builds its vertices from the same array. A particle's position is kept
 * as an offset from the source, beside the emitter's position at birth, so that particles can
 * either follow the emitter or stay behind when it moves. Settings are read once per file and
 * copied into each emitter, so changing the limit of one leaves the others alone.
 */
#include "runtime/engine/Emitter.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/engine/Director.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/PlistReader.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/Texture.h"
#include "runtime/system/Random.h"

namespace eng {

namespace {

const float kDegrees = static_cast<float>(M_PI) / 180.f;
// Two triangles of a corner strip: (0, 1, 2) and (2, 1, 3).
const int kCornerOrder[6] = {0, 1, 2, 2, 1, 3};

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// The last four arguments are random factors from -1 to 1, one per channel, each scaling that
// channel's variance.
Colour4F varied(const Colour4F& base, const Colour4F& variance, float r, float g, float b, float a) {
    return {clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g), clamp01(base.b + variance.b * b),
            clamp01(base.a + variance.a * a)};
}

// Adding 0.5 rounds to the nearest byte: 0.5 gives 128 and 1 gives 255.
unsigned char toByte(float v) { return static_cast<unsigned char>(clamp01(v) * 255.f + 0.5f); }

} // namespace

// Each file is read once: a run starts the same few effects again and again.
Emitter* Emitter::create(const std::string& file) {
    static std::unordered_map<std::string, EmitterSettings> read;
    const std::string path = Files::get()->fullPath(file);
    auto known = read.find(path);
    if (known == read.end()) {
        PlistDictionary dict;
        if (!PlistReader::readFile(file, &dict)) {
            EngineLog::warn("no particle emitter from \"" + file + "\"");
            return nullptr;
        }
        // Keyed by the full path, so names that resolve to the same file share one entry. A failed
        // read is not stored and is tried again on the next call.
        known = read.emplace(path, EmitterSettings::fromDictionary(dict, file)).first;
    }
    Emitter* emitter = new Emitter(known->second);
    emitter->autorelease();
    return emitter;
}

Emitter::Emitter(const EmitterSettings& s) : settings(s), randomState(sys::Random::streamSeed()) {
    scheduleUpdate();
}

Emitter::~Emitter() {
    if (texture) texture->release();
}

void Emitter::setTexture(Texture* t, const Rect& rectInPoints) {
    // Retaining first means that setting the texture already held cannot free it.
    if (t) t->retain();
    if (texture) texture->release();
    texture = t;
    textureRect = rectInPoints;
}

void Emitter::setMaxParticles(int count) {
    settings.maxParticles = std::min(std::max(count, 0), static_cast<int>(EmitterSettings::MaxParticlesBound));
    // Lowering the limit cuts surplus particles off the end of the array at once.
    if (particles.size() > static_cast<size_t>(settings.maxParticles)) particles.resize(settings.maxParticles);
}

void Emitter::stop() {
    // Only spawning ends here; particles already alive play out in update.
    emitting = false;
    emitCounter = 0.f;
}

// A removal with cleanup unschedules the emitter; it steps again whenever it is back on stage.
void Emitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float Emitter::random11() {
    // splitmix64: small, fast, and the same sequence for the same seed everywhere.
    uint64_t z = (randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits divided by 2^52 run from 0 to just under 2, so the result starts at -1 and
    // ends just under 1, which the float conversion can round up to 1.
    return static_cast<float>(static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0);
}

void Emitter::spawn() {
    const EmitterSettings& s = settings;
    Particle p;
    p.life = std::max(0.f, s.particleLifespan + s.particleLifespanVariance * random11());
    p.pos = Point(s.sourcePositionVariance.x * random11(), s.sourcePositionVariance.y * random11());
    // In the parent's space, unlike the offset above; localPosition brings the two together.
    p.birth = getPosition();
    // Drawn into named values first, because C++ does not fix the order in which call arguments
    // are evaluated, and a given seed must give the same particles.
    const float r = random11(), g = random11(), b = random11(), a = random11();
    p.colour = varied(s.startColor, s.startColorVariance, r, g, b, a);
    const float r2 = random11(), g2 = random11(), b2 = random11(), a2 = random11();
    const Colour4F end = varied(s.finishColor, s.finishColorVariance, r2, g2, b2, a2);
    const float startSize = std::max(0.f, s.startParticleSize + s.startParticleSizeVariance * random11());
    const float endSize = std::max(0.f, s.finishParticleSize + s.finishParticleSizeVariance * random11());
    p.size = startSize;
    const float angle = (s.angle + s.angleVariance * random11()) * kDegrees;
    const float speed = s.speed + s.speedVariance * random11();
    p.dir = Point(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = s.radialAcceleration + s.radialAccelVariance * random11();
    p.tangentialAccel = s.tangentialAcceleration + s.tangentialAccelVariance * random11();
    // A zero lifespan gives a rate of 0 in place of a division by zero, and the next step removes
    // such a particle.
    const float perSecond = p.life > 0.f ? 1.f / p.life : 0.f;
    p.angle = angle;
    p.radius = p.deltaRadius = p.radiansPerSecond = 0.f;
    // Drawn only in this mode, so that a gravity emitter's particles stay as they were.
    if (s.emitterType == EmitterSettings::Radius) {
        p.radius = s.maxRadius + s.maxRadiusVariance * random11();
        // The radius changes evenly over the particle's life: from 100 to 20 in 2 s is -40 a
        // second.
        p.deltaRadius = (s.minRadius + s.minRadiusVariance * random11() - p.radius) * perSecond;
        p.radiansPerSecond = (s.rotatePerSecond + s.rotatePerSecondVariance * random11()) * kDegrees;
    }
    p.deltaColour = {(end.r - p.colour.r) * perSecond, (end.g - p.colour.g) * perSecond,
                     (end.b - p.colour.b) * perSecond, (end.a - p.colour.a) * perSecond};
    p.deltaSize = (endSize - startSize) * perSecond;
    particles.push_back(p);
}

void Emitter::step(Particle& p, float dt) const {
    if (settings.emitterType == EmitterSettings::Radius) {
        // The editors place a particle of angle 0 on the source's left, as they draw it.
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    } else {
        stepGravity(p, dt);
    }
    p.colour.r += p.deltaColour.r * dt;
    p.colour.g += p.deltaColour.g * dt;
    p.colour.b += p.deltaColour.b * dt;
    p.colour.a += p.deltaColour.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.life -= dt;
}

void Emitter::stepGravity(Particle& p, float dt) const {
    Point radial;
    const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
    // On the source itself there is no outward direction, so the radial and tangential pulls are
    // both zero there.
    if (length > 0.f) radial = p.pos * (1.f / length);
    // The outward direction turned by a quarter turn, counterclockwise with y up.
    const Point tangential = Point(-radial.y, radial.x) * p.tangentialAccel;
    const Point accel = radial * p.radialAccel + tangential + settings.gravity;
    // The velocity changes first and the particle then moves by the new velocity; swapping the two
    // lines would change every path.
    p.dir = p.dir + accel * dt;
    p.pos = p.pos + p.dir * dt;
}

void Emitter::update(float dt) {
    if (emitting) {
        const size_t room = static_cast<size_t>(settings.maxParticles);
        // No emission time is collected while the emitter is full, so waiting at the limit does
        // not build up a burst.
        if (settings.emissionRate > 0.f && particles.size() < room) {
            const float every = 1.f / settings.emissionRate;
            emitCounter += dt;
            // At 20 particles a second, one is due every 0.05 s, so a first step of 0.12 s spawns
            // two and carries 0.02 s over.
            while (particles.size() < room && emitCounter >= every) {
                spawn();
                emitCounter -= every;
            }
        }
        elapsed += dt;
        // A duration of -1 never runs out, so such an emitter spawns until stop is called.
        if (settings.duration != -1.f && settings.duration < elapsed) stop();
    }
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        step(p, dt);
        if (p.life > 0.f) {
            ++i;
        } else {
            // The last particle fills the gap and the index stays, so the moved particle is
            // stepped next. This avoids shifting the array but does not keep the particles in
            // order of birth.
            p = particles.back();
            particles.pop_back();
        }
    }
    // The last reference may go with the parent: nothing may touch this emitter afterwards.
    if (!emitting && particles.empty() && autoRemove && getParent()) removeFromParentAndCleanup(true);
}

Point Emitter::localPosition(const Particle& p, const Transform& toLocal) const {
    // Without Follow, the birth position is taken from the parent's space into the emitter's
    // present one, which cancels the emitter's moves since then.
    return positionType == Follow ? p.pos : toLocal.apply(p.birth) + p.pos;
}

Point Emitter::getParticlePosition(size_t i) const {
    if (i >= particles.size()) return Point();
    const Transform toParent = nodeToParentTransform();
    return toParent.apply(localPosition(particles[i], toParent.inverse()));
}

void Emitter::draw() {
    if (particles.empty()) return;
    vertices.clear();
    coords.clear();
    colours.clear();
    float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
    if (texture && texture->pixelWidth() > 0 && texture->pixelHeight() > 0) {
        // Image rows run from the top, so the rectangle's top edge is the smaller v.
        const float scale = Director::get()->getContentScaleFactor();
        // At a scale of 2, a rectangle from 32 to 64 points on a texture 256 pixels wide gives u
        // from 0.25 to 0.5.
        u0 = textureRect.minX() * scale / texture->pixelWidth();
        u1 = textureRect.maxX() * scale / texture->pixelWidth();
        v0 = textureRect.minY() * scale / texture->pixelHeight();
        v1 = textureRect.maxY() * scale / texture->pixelHeight();
    }
    // Bottom left, bottom right, top left, top right: the same order as quad below, so one corner
    // index serves both arrays.
    const float corners[8] = {u0, v1, u1, v1, u0, v0, u1, v0};
    const Transform toLocal = nodeToParentTransform().inverse();
    for (const Particle& p : particles) {
        const Point c = localPosition(p, toLocal);
        const float h = p.size * 0.5f;
        const float quad[8] = {c.x - h, c.y - h, c.x + h, c.y - h, c.x - h, c.y + h, c.x + h, c.y + h};
        // Textures hold premultiplied colour, so the particle's colour is premultiplied too.
        const float a = clamp01(p.colour.a);
        const unsigned char rgba[4] = {toByte(p.colour.r * a), toByte(p.colour.g * a), toByte(p.colour.b * a),
                                       toByte(a)};
        // The two shared corners are written twice, which lets separate squares go out in a single
        // draw call.
        for (int corner : kCornerOrder) {
            vertices.insert(vertices.end(), quad + corner * 2, quad + corner * 2 + 2);
            coords.insert(coords.end(), corners + corner * 2, corners + corner * 2 + 2);
            colours.insert(colours.end(), rgba, rgba + 4);
        }
    }
    // Premultiplied colour takes the place of a source factor of its alpha.
    const unsigned source = settings.blendFuncSource == GL_SRC_ALPHA ? GL_ONE : settings.blendFuncSource;
    drawTriangles(texture, vertices.data(), coords.data(), colours.data(), GL_TRIANGLES,
                  static_cast<int>(vertices.size() / 2), source, settings.blendFuncDestination);
}

} // namespace eng
