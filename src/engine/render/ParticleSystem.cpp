#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

void ParticleSystem::Awake()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play()
{
    playing = true;
    playTime = 0;
    emitDebt = 0;
    if (burstCount > 0)
        Emit(burstCount);
}

void ParticleSystem::Stop()
{
    playing = false;
}

void ParticleSystem::Clear()
{
    particles.clear();
}

void ParticleSystem::Emit(int count)
{
    Vector3 origin = transform().position();
    int room = std::max(0, maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin + Random::insideUnitSphere() * shapeRadius;
        // Each particle flies off in its own direction, as from a small sphere.
        Vector3 direction = Random::insideUnitSphere().normalized();
        if (direction == Vector3::zero())
            direction = Vector3::up();
        p.velocity = direction * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        particles.push_back(p);
    }
}

void ParticleSystem::Update()
{
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!(dt > 0))
        return;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return !(p.age < p.lifetime); });
    if (!playing)
        return;
    // Emission stops at the end of a non-looping play; particles already out live on.
    float emitting = dt;
    if (!looping) {
        emitting = std::clamp(duration - playTime, 0.0f, dt);
        if (playTime + dt >= duration - 1e-5f)
            playing = false;
    }
    playTime += dt;
    float rate = std::isfinite(emissionRate) ? std::max(emissionRate, 0.0f) : 0.0f;
    // More than a full system's worth of debt could never be emitted anyway.
    emitDebt = std::min(emitDebt + rate * emitting, static_cast<float>(std::max(maxParticles, 0)) + 1);
    int due = static_cast<int>(std::floor(emitDebt));
    emitDebt -= static_cast<float>(due);
    Emit(due);
}
