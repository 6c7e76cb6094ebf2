/*
 * Runs a particle system inside a real Runtime in fixed steps of 1/60 s and checks what comes out.
 * A test passes its settings to Load, which builds a new runtime and scene around them, then moves
 * simulated time on with Seconds and reads the particles. Load turns emission off and makes
 * lifetimes long first, so a test sees just the effects it switches on.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr float frame = 1.0f / 60;

// One particle system in a fresh scene, configured by the test before its Awake runs.
class ParticleTest : public ::testing::Test {
protected:
    // The scene callback captures configure by reference and fills in system, so LoadScene has to
    // run it before Load returns. The old runtime is destroyed before the new one is built, so two
    // never exist at once. Do not use a returned reference after the next Load.
    ParticleSystem& Load(std::function<void(ParticleSystem&)> configure, uint64_t seed = 5)
    {
        runtime.reset();
        runtime = std::make_unique<Runtime>(seed);
        runtime->RegisterScene("Particles", [&](Scene& scene) {
            GameObject& o = scene.CreateObject("Emitter");
            o.transform().localPosition = {1, 2, 3};
            ParticleSystem& ps = o.AddComponent<ParticleSystem>();
            ps.emissionRate = 0;
            ps.startLifetime = 100;
            configure(ps);
            system = &ps;
        });
        runtime->LoadScene("Particles");
        return *system;
    }
    // Rounds to the nearest whole frame, so 0.25 s runs 15 frames; without the added half, a
    // product just under a whole number would lose one.
    void Seconds(float s) { runtime->RunFrames(static_cast<int>(s * 60 + 0.5f), frame); }

    std::unique_ptr<Runtime> runtime;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleTest, PlayOnAwakeBurstsAndEmitsAtItsRateUntilTheEndOfItsDuration)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.burstCount = 12;
        p.emissionRate = 30;
        p.duration = 0.5f;
    });
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(ps.isPlaying());
    Seconds(0.25f);
    // A rate of 30 for 0.25 s adds 7.5 to the burst of 12, so 19 and 20 both pass.
    EXPECT_NEAR(ps.particleCount(), 12 + 7.5, 1);
    Seconds(0.25f);
    EXPECT_NEAR(ps.particleCount(), 12 + 15, 1);
    EXPECT_FALSE(ps.isPlaying());
    int done = ps.particleCount();
    Seconds(1);
    EXPECT_EQ(ps.particleCount(), done);
}

TEST_F(ParticleTest, LoopingSystemsKeepEmittingAndNoSystemPassesItsLimit)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.looping = true;
        p.emissionRate = 120;
        p.maxParticles = 50;
    });
    Seconds(0.2f);
    EXPECT_NEAR(ps.particleCount(), 24, 1);
    Seconds(2);
    // Without the limit, 2.2 s at 120 a second would give 264, and lifetimes of 100 s mean that no
    // deaths hold the count down.
    EXPECT_EQ(ps.particleCount(), 50);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 50);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.burstCount = 10;
        p.startLifetime = 0.5f;
    });
    Seconds(0.4f);
    EXPECT_EQ(ps.particleCount(), 10);
    Seconds(0.2f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, StopEndsEmissionClearEmptiesAndPlayStartsOver)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.looping = true;
        p.emissionRate = 60;
        p.burstCount = 5;
    });
    Seconds(0.5f);
    ps.Stop();
    int stopped = ps.particleCount();
    Seconds(0.5f);
    EXPECT_EQ(ps.particleCount(), stopped) << "particles already out live on";
    EXPECT_FALSE(ps.isPlaying());
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    // No frame runs between Play and this check, so the count is the burst alone.
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleTest, ParticlesStartAroundTheEmitterAndFallWithGravity)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.burstCount = 20;
        p.startSpeed = 0;
        p.shapeRadius = 0.5f;
        p.gravity = 2;
    });
    for (const auto& p : ps.Particles())
        EXPECT_LE(Vector3::Distance(p.position, {1, 2, 3}), 0.5f + 1e-4f);
    std::vector<ParticleSystem::Particle> start = ps.Particles();
    Seconds(1);
    for (size_t i = 0; i < start.size(); ++i) {
        // From rest, gravity 2 gives speed 2 and a fall of 1 after one second. Stepping the speed
        // before the position would give 1.017 over 60 frames, which the 0.05 below allows.
        EXPECT_NEAR(ps.Particles()[i].velocity.y, -2, 1e-3f);
        EXPECT_NEAR(ps.Particles()[i].position.y - start[i].position.y, -1, 0.05f);
        EXPECT_FLOAT_EQ(ps.Particles()[i].position.x, start[i].position.x);
    }
}

TEST_F(ParticleTest, ParticlesFlyAtTheirStartSpeed)
{
    ParticleSystem& ps = Load([](ParticleSystem& p) {
        p.burstCount = 30;
        p.startSpeed = 3;
    });
    for (const auto& p : ps.Particles())
        EXPECT_NEAR(p.velocity.magnitude(), 3, 1e-4f);
}

TEST_F(ParticleTest, ScaledSystemsFreezeWhenTheGameIsPausedUnscaledOnesDoNot)
{
    for (bool unscaled : {false, true}) {
        ParticleSystem& ps = Load([&](ParticleSystem& p) {
            p.burstCount = 3;
            p.startLifetime = 0.5f;
            p.useUnscaledTime = unscaled;
        });
        Time::SetTimeScale(0);
        Seconds(1);
        EXPECT_EQ(ps.particleCount(), unscaled ? 0 : 3) << (unscaled ? "unscaled" : "scaled");
        // The scale is set by a static call, so it is put back for the next pass and for later
        // tests.
        Time::SetTimeScale(1);
    }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles)
{
    auto positions = [&](uint64_t seed) {
        ParticleSystem& ps = Load([](ParticleSystem& p) {
            p.looping = true;
            p.emissionRate = 40;
            p.burstCount = 10;
            p.startSpeed = 2;
            p.shapeRadius = 1;
        }, seed);
        Seconds(0.5f);
        std::vector<float> out;
        for (const auto& p : ps.Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z});
        return out;
    };
    std::vector<float> a = positions(9), b = positions(9), c = positions(10);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}
