#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/engine/EmitterSettings.h"
#include "runtime/engine/Node.h"

namespace eng {

class Texture;

// A particle emitter in gravity or radius mode, made from a particle description file. It steps with the
// frame's elapsed time whether or not anything is drawn, and draws all its particles in one call.
// Its random draws come from a source of its own, so particles never change the game's draws.
class Emitter : public Node {
public:
    // Free: live particles stay where they were born; Follow: they move with the emitter.
    enum PositionType : int { Free = 0, Follow = 1 };

    // Autoreleased; null and a warning when the file is missing or no particle description.
    static Emitter* create(const std::string& file);
    explicit Emitter(const EmitterSettings& settings);
    ~Emitter() override;

    // The texture always comes from the caller; the rectangle is in points.
    void setTexture(Texture* texture, const Rect& rectInPoints);
    Texture* getTexture() const { return texture; }
    const Rect& getTextureRect() const { return textureRect; }

    // Seconds; -1 emits until stopped.
    void setDuration(float seconds) { settings.duration = seconds; }
    float getDuration() const { return settings.duration; }
    void setPositionType(PositionType type) { positionType = type; }
    PositionType getPositionType() const { return positionType; }
    // Held to the bound of the settings; lowering it drops the surplus at once.
    void setMaxParticles(int count);
    int getMaxParticles() const { return settings.maxParticles; }

    void setGravity(const Point& g) { settings.gravity = g; }
    const Point& getGravity() const { return settings.gravity; }
    void setSpeed(float v) { settings.speed = v; }
    float getSpeed() const { return settings.speed; }
    void setSpeedVar(float v) { settings.speedVariance = v; }
    float getSpeedVar() const { return settings.speedVariance; }
    void setTangentialAccel(float v) { settings.tangentialAcceleration = v; }
    float getTangentialAccel() const { return settings.tangentialAcceleration; }
    void setTangentialAccelVar(float v) { settings.tangentialAccelVariance = v; }
    float getTangentialAccelVar() const { return settings.tangentialAccelVariance; }
    void setRadialAccel(float v) { settings.radialAcceleration = v; }
    float getRadialAccel() const { return settings.radialAcceleration; }
    void setRadialAccelVar(float v) { settings.radialAccelVariance = v; }
    float getRadialAccelVar() const { return settings.radialAccelVariance; }
    void setStartSize(float v) { settings.startParticleSize = v; }
    float getStartSize() const { return settings.startParticleSize; }
    void setStartSizeVar(float v) { settings.startParticleSizeVariance = v; }
    float getStartSizeVar() const { return settings.startParticleSizeVariance; }
    void setEndSize(float v) { settings.finishParticleSize = v; }
    float getEndSize() const { return settings.finishParticleSize; }
    void setEndSizeVar(float v) { settings.finishParticleSizeVariance = v; }
    float getEndSizeVar() const { return settings.finishParticleSizeVariance; }
    void setPosVar(const Point& v) { settings.sourcePositionVariance = v; }
    const Point& getPosVar() const { return settings.sourcePositionVariance; }
    const EmitterSettings& getSettings() const { return settings; }

    // On by default: once it has stopped and its last particle died, it leaves its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove; }
    // No more particles are born; the live ones finish their lives.
    void stop();
    // Still emitting.
    bool isActive() const { return emitting; }
    size_t getParticleCount() const { return particles.size(); }
    // Where a live particle is drawn, in the emitter's parent's space.
    Point getParticlePosition(size_t i) const;

    void onEnter() override;
    void update(float dt) override;
    void draw() override;

private:
    struct Particle {
        Point pos;   // from the point of birth, in the emitter's space
        Point birth; // the emitter's position in its parent at birth
        Point dir; // gravity mode
        float radialAccel, tangentialAccel;
        float angle, radiansPerSecond, radius, deltaRadius; // radius mode
        Colour4F colour, deltaColour;
        float size, deltaSize;
        float life;
    };

    void spawn();
    void step(Particle& p, float dt) const;
    void stepGravity(Particle& p, float dt) const;
    // Where the particle is drawn, in the emitter's space.
    Point localPosition(const Particle& p, const Transform& toLocal) const;
    // -1 to 1, from the emitter's own source.
    float random11();

    EmitterSettings settings;
    std::vector<Particle> particles;
    Texture* texture = nullptr;
    Rect textureRect;
    PositionType positionType = Free;
    bool autoRemove = true;
    bool emitting = true;
    float elapsed = 0.f;
    float emitCounter = 0.f;
    uint64_t randomState;
    std::vector<float> vertices;
    std::vector<float> coords;
    std::vector<unsigned char> colours;
};

} // namespace eng
