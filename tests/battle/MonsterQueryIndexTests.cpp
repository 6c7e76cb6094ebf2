/*
 * Checks the indexed monster queries against plain scans, first on MonsterQueryIndex directly and
 * then through MonsterManager during a physics step. The direct test scatters monsters, rebuilds
 * the index and compares thousands of answers by list index, so ties and order have to match as
 * well. The step tests use a probe component that asks from inside FixedUpdate, because a snapshot
 * shared within a step can go stale only there. The scans define the expected behaviour: a change
 * of the rules has to be made in them and in the index alike.
 */
#include "../content/LandingFixture.h"
#include "battle/MonsterQueryIndex.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The indexed answers must be exactly those of a scan over every monster: the nearest with the
// earlier one winning a tie, and the monsters within a radius in list order.
class MonsterQueryIndexTest : public LandingFixture {
protected:
    // The returned order is the spawn order, and the indices compared below refer to it. The scene
    // owns the monsters; the vector just points at them.
    std::vector<Monster*> Scatter(const std::vector<Vector3>& places)
    {
        std::vector<Monster*> monsters;
        for (const Vector3 p : places)
            monsters.push_back(&Spawn("slime", p));
        return monsters;
    }

    // In view means avaliable and closer to the origin, not to pos, than range. An empty skip
    // leaves nobody out. The strict comparison keeps the earlier monster on a tie, and it compares
    // rounded distances, since two different squares can round to the same distance.
    static int64_t ScanClosest(const std::vector<Monster*>& ms, Vector3 pos, float range, const std::vector<char>& skip)
    {
        int64_t best = -1;
        float bestDistance = 0;
        for (size_t i = 0; i < ms.size(); ++i) {
            const Vector3 p = ms[i]->transform().position();
            if ((!skip.empty() && skip[i]) || !ms[i]->avaliable || !(p.magnitude() < range))
                continue;
            const float d = Vector3::Distance(p, pos);
            if (best < 0 || d < bestDistance) {
                best = static_cast<int64_t>(i);
                bestDistance = d;
            }
        }
        return best;
    }

    // Every monster, in view or not, by squared distance.
    static int64_t ScanClosestOther(const std::vector<Monster*>& ms, Vector3 pos, const Monster* other)
    {
        int64_t best = -1;
        float bestSquare = 0;
        // The size condition makes a lone monster give -1 even when other is null. Squares are
        // compared here, unlike in ScanClosest, so near ties may be settled differently in the two
        // queries.
        for (size_t i = 0; i < ms.size() && ms.size() > 1; ++i) {
            const float d = (ms[i]->transform().position() - pos).sqrMagnitude();
            if (ms[i] != other && (best < 0 || d < bestSquare)) {
                best = static_cast<int64_t>(i);
                bestSquare = d;
            }
        }
        return best;
    }

    // Returns ascending indices. The comparison is strict, so a radius of 0 finds nobody, not even
    // a monster standing on pos. range matters just when inView is set.
    static std::vector<uint32_t> ScanNear(const std::vector<Monster*>& ms, Vector3 pos, float r, float range, bool inView)
    {
        std::vector<uint32_t> near;
        for (uint32_t i = 0; i < ms.size(); ++i) {
            const Vector3 p = ms[i]->transform().position();
            if (inView && (!ms[i]->avaliable || !(p.magnitude() < range)))
                continue;
            if (Vector3::Distance(p, pos) < r)
                near.push_back(i);
        }
        return near;
    }
};

TEST_F(MonsterQueryIndexTest, AgreesWithAFullScan)
{
    struct Layout {
        const char* name;
        std::function<Vector3(int)> place;
        int count;
    };
    // A spread field; a tight clump with one monster far out (huge cells); monsters on a lattice
    // of the cell size, many at equal distances; everyone on one spot.
    const Layout layouts[] = {
        {"field", [](int) { return Vector3(Random::Range(-6.0f, 6.0f), 0, Random::Range(-6.0f, 6.0f)); }, 400},
        {"clump and straggler",
         [](int i) { return i == 0 ? Vector3(300, 0, -250) : Vector3(Random::Range(1.0f, 1.3f), 0, Random::Range(-0.2f, 0.1f)); }, 200},
        {"lattice", [](int i) { return Vector3(static_cast<float>(i % 13) * 0.5f - 3, 0, static_cast<float>(i / 13) * 0.5f - 3); }, 169},
        {"one spot", [](int) { return Vector3(1, 0, 1); }, 30},
    };
    Load();
    for (const Layout& layout : layouts) {
        std::vector<Vector3> places;
        for (int i = 0; i < layout.count; ++i)
            places.push_back(layout.place(i));
        const std::vector<Monster*> ms = Scatter(places);
        // Set before Rebuild, so that the index takes it in. Index 0 is among them: on the one
        // spot Closest must answer 1, while ClosestOther, which ignores the view, answers 0 when
        // nobody is excluded.
        for (size_t i = 0; i < ms.size(); i += 7)
            ms[i]->avaliable = false;
        MonsterQueryIndex index;
        // Smaller than the field, which reaches 6 units along both axes, so some monsters are out
        // of view by distance and not by flag.
        const float range = 4;
        index.Rebuild(ms, range);
        std::vector<char> skip(ms.size(), 0);
        for (size_t i = 0; i < ms.size(); i += 3)
            skip[i] = 1;
        for (int q = 0; q < 300; ++q) {
            // Every 50th question comes from far outside the monsters, where a search that starts
            // around pos finds nothing nearby at first.
            const Vector3 pos = q % 50 == 0 ? Vector3(-40, 0, 90) : Vector3(Random::Range(-7.0f, 7.0f), 0, Random::Range(-7.0f, 7.0f));
            ASSERT_EQ(index.Closest(pos, {}), ScanClosest(ms, pos, range, {})) << layout.name << " query " << q;
            ASSERT_EQ(index.Closest(pos, skip), ScanClosest(ms, pos, range, skip)) << layout.name << " query " << q;
            // Every fourth query excludes nobody; the others exclude a monster that is in the
            // list.
            const Monster* other = q % 4 == 0 ? nullptr : ms[static_cast<size_t>(q) % ms.size()];
            ASSERT_EQ(index.ClosestOther(pos, other), ScanClosestOther(ms, pos, other)) << layout.name << " query " << q;
            const float r = Random::Range(0.0f, 2.5f);
            // Reused for both calls, so Near has to replace what the previous answer left in it.
            std::vector<uint32_t> got;
            for (const bool inView : {true, false}) {
                index.Near(pos, r, inView, got);
                ASSERT_EQ(got, ScanNear(ms, pos, r, range, inView)) << layout.name << " query " << q;
            }
        }
        // The removal takes effect with the frame, and the next layout then starts on an empty
        // field.
        for (Monster* m : ms)
            Destroy(m->gameObject());
        runtime->Frame(frame);
    }
}

// Within a step the queries share one snapshot; a kill or a new monster in that step shows in
// the very next query.
class StepProbe : public ComponentOf<StepProbe> {
public:
    // Runs once, in the next fixed step, and is then cleared. A callback that assigns a new onStep
    // from inside itself would lose it to that clearing.
    std::function<void()> onStep;
    void FixedUpdate() override
    {
        if (onStep)
            onStep();
        onStep = nullptr;
    }
};

TEST_F(MonsterQueryIndexTest, AKillOrANewMonsterInTheStepShowsInTheNextQuery)
{
    Load();
    Monster& nearest = Spawn("slime", {1, 0, 0});
    Monster& next = Spawn("slime", {2, 0, 0});
    std::vector<Monster*> answers;
    Monster* created = nullptr;
    StepProbe& probe = Scene::Active()->CreateObject("Probe").AddComponent<StepProbe>();
    // The first question builds the step's snapshot; the kill and the spawn after it must both
    // invalidate it. The locals are captured by reference, which holds because the callback runs
    // inside the Frame call below.
    probe.onStep = [&] {
        answers.push_back(MonsterManager::cloestMonster(Vector3::zero()));
        nearest.Dead();
        answers.push_back(MonsterManager::cloestMonster(Vector3::zero()));
        created = &Spawn("slime", {0.5f, 0, 0});
        answers.push_back(MonsterManager::cloestMonster(Vector3::zero()));
    };
    runtime->Frame(Time::fixedDeltaTime());
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], &nearest);
    EXPECT_EQ(answers[1], &next) << "the dead one is out of view at once";
    EXPECT_EQ(answers[2], created);
}

// A bouncing bullet picks its next monster where the monsters stand now, even when they walked
// since the step's first question.
TEST_F(MonsterQueryIndexTest, TheNearestOtherMonsterIsFoundWhereTheMonstersStandNow)
{
    Load();
    // The probes are created before and after the monsters, because the test relies on components
    // stepping in creation order: early probe, walking monsters, late probe.
    StepProbe& early = Scene::Active()->CreateObject("Early probe").AddComponent<StepProbe>();
    Monster& walker = Spawn("slime", {3, 0, 0});
    Monster& stander = Spawn("slime", {0, 0, 1.5f});
    StepProbe& late = Scene::Active()->CreateObject("Late probe").AddComponent<StepProbe>();
    runtime->Frame(frame);
    stander.speed = 0;
    // Monsters cover half their speed per second, so this speed moves the walker 2 units in one
    // step, from x = 3 to x = 1. That takes it past the stander, which stays at 1.5.
    walker.speed = 2 / (0.5f * Time::fixedDeltaTime()); // two units in one step
    std::vector<Monster*> answers;
    early.onStep = [&] {
        // Asking this first makes the step take its snapshot while the walker is still at 3. An
        // answer from that snapshot would name the stander again in the late probe.
        answers.push_back(MonsterManager::cloestMonster(Vector3::zero()));
        answers.push_back(MonsterManager::NearestOtherMonster(Vector3::zero(), nullptr));
    };
    late.onStep = [&] { answers.push_back(MonsterManager::NearestOtherMonster(Vector3::zero(), nullptr)); };
    runtime->Frame(Time::fixedDeltaTime());
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], &stander);
    EXPECT_EQ(answers[1], &stander);
    EXPECT_NEAR(walker.transform().position().x, 1, 0.05f) << "the walker took its step";
    EXPECT_EQ(answers[2], &walker) << "and is the nearest now";
}

} // namespace
