/*
 * Plays a field of randomly moving, splitting and dying objects twice from one seed and compares
 * where the survivors end up. PlayField builds a fresh Runtime, drives it with uneven frames and a
 * change of time scale, and returns the placements for the test to compare. Random draws,
 * sequences, tweens, copies and removals all feed those placements, so a change in their order
 * between runs can show up as a mismatch.
 */
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Wanders about, turns after random waits, sometimes shakes, splits or dies.
class Walker : public ComponentOf<Walker> {
public:
    Vector3 velocity;
    // A plain pointer, not a Handle: copying redirects handles that point into the template, while
    // this must keep naming the template so that copies can split too.
    const GameObject* blueprint = nullptr;

    void Start() override { StartSequence(Wander()); }
    void FixedUpdate() override
    {
        transform().localPosition += velocity * Time::deltaTime();
        // The draw stands first, so each step uses up this number whatever the count; the limit of
        // 40 keeps splitting from running away.
        if (Random::value() < 0.004f && FindObjectsOfType<Walker>().size() < 40) {
            GameObject& child = Instantiate(*blueprint, transform().position(), Quaternion::identity());
            child.GetComponent<Walker>()->velocity = -velocity;
        }
        if (Random::value() < 0.002f)
            Destroy(gameObject(), Random::Range(0.0f, 0.5f));
    }
    Sequence Wander()
    {
        for (;;) {
            co_await WaitForSeconds{Random::Range(0.05f, 0.3f)};
            velocity = Random::insideUnitSphere() * 2;
            if (Random::Range(0, 4) == 0)
                Tweens::ShakeRotation(transform(), 0.2f, {0, 45, 0}, 15);
            if (Random::Range(0, 6) == 0)
                Tweens::Scale(transform(), Random::Range(0.5f, 1.5f), 0.3f).SetEase(Ease::OutBack);
        }
    }
};

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Compares floats exactly, with no tolerance, since a repeated run must not drift at all.
    bool operator==(const Placement&) const = default;
};

std::vector<Placement> PlayField(uint64_t seed, int frames)
{
    Runtime runtime{seed};
    Scene templates("templates", Scene::Kind::TemplateStore);
    GameObject& blueprint = templates.CreateObject("walker");
    blueprint.AddComponent<Walker>().blueprint = &blueprint;
    runtime.RegisterScene("Field", [&](Scene& s) {
        for (int i = 0; i < 5; ++i)
            s.Instantiate(blueprint, Vector3{static_cast<float>(i), 0, 0}, Quaternion::identity());
    });
    runtime.LoadScene("Field");
    for (int f = 0; f < frames; ++f) {
        if (f == frames / 2)
            Time::SetTimeScale(2);
        runtime.Frame(0.012f + 0.003f * static_cast<float>(f % 7)); // uneven frame times
    }
    std::vector<Placement> state;
    for (Walker* w : FindObjectsOfType<Walker>())
        state.push_back({w->transform().position(), w->transform().rotation(), w->transform().localScale});
    return state;
}

TEST(Determinism, TheSameSeedAndFrameTimesGiveTheSameRun)
{
    std::vector<Placement> first = PlayField(2024, 600);
    std::vector<Placement> second = PlayField(2024, 600);
    // Five walkers start, so more than five at the end means copying really took part in the
    // comparison.
    ASSERT_GT(first.size(), 5u) << "the walkers should have split";
    EXPECT_EQ(first, second);
    EXPECT_NE(PlayField(2025, 600), first);
}

}
