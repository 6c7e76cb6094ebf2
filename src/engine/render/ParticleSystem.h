#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

// A simple particle emitter: particles start at the transform inside a sphere of shapeRadius,
// fly off at startSpeed, shrink and fade from startColor to endColor over their lifetime.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    std::shared_ptr<Sprite> sprite; // null: soft round dots
    float emissionRate = 10;        // particles per second while playing
    int burstCount = 0;             // emitted at once on Play
    float duration = 1;             // seconds of emission per play unless looping
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    float endSizeFactor = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float gravity = 0;              // world units per second squared, downwards along -y
    float shapeRadius = 0.1f;
    int maxParticles = 200;
    int sortingOrder = 50;
    bool useUnscaledTime = false;

    void Awake() override;
    void Update() override;
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f;
    };
    const std::vector<Particle>& Particles() const { return particles; }

private:
    std::vector<Particle> particles;
    bool playing = false;
    float playTime = 0;
    float emitDebt = 0;
};
