#include "battle/Monster.h"
#include "battle/MonsterQueryIndex.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// The monster questions of one fixed step with the whole arsenal at level 15: 9 guns asking for
// the nearest monster three times each, 16 beam tips and a missile blast asking for neighbours,
// and one chain of 18 links. Answered from one snapshot with its grid, against the same
// questions answered by scanning every monster each time.
struct StepQuestions {
    std::vector<Vector3> guns;
    std::vector<Vector3> tips;
};

StepQuestions Questions()
{
    StepQuestions q;
    for (int i = 0; i < 9; ++i)
        q.guns.push_back({0.4f * std::cos(0.7f * i), 0, 0.4f * std::sin(0.7f * i)});
    // Seventeen points on a circle of radius 3, one for each short-range query; the first is used
    // again as the centre of the wide 3.75 query.
    for (int i = 0; i < 17; ++i)
        q.tips.push_back({3 * std::cos(1.3f * i), 0, 3 * std::sin(1.3f * i)});
    return q;
}

// Distances of 0.8 to 3.95 keep all n monsters inside the limit of 4 that the scan tests, so n is
// also the number that pass its range check.
std::vector<Monster*> Field(Runtime& runtime, int n)
{
    SetLogQuiet(true);
    DataManager::ResetTest();
    RegisterGameScenes(runtime);
    runtime.LoadScene("Main");
    const GameObject* slime = Resources::LoadTemplate("Monsters/slime");
    std::vector<Monster*> monsters;
    for (int i = 0; i < n; ++i) {
        const float a = Random::Range(0.0f, 6.2831853f);
        const float r = Random::Range(0.8f, 3.95f);
        monsters.push_back(
            Instantiate(*slime, {r * std::cos(a), 0, r * std::sin(a)}, Quaternion::identity()).GetComponent<Monster>());
    }
    return monsters;
}

void BM_StepQueriesIndexed(benchmark::State& state)
{
    Runtime runtime(3);
    const std::vector<Monster*> monsters = Field(runtime, static_cast<int>(state.range(0)));
    const StepQuestions q = Questions();
    MonsterQueryIndex index;
    std::vector<uint32_t> near;
    for (auto _ : state) {
        // Rebuilding inside the timed loop charges the cost of the snapshot to the indexed side.
        index.Rebuild(monsters, 4);
        for (const Vector3 gun : q.guns) {
            for (int k = 0; k < 3; ++k)
                benchmark::DoNotOptimize(index.Closest(gun, {}));
        }
        for (const Vector3 tip : q.tips) {
            index.Near(tip, 0.25f, true, near);
            benchmark::DoNotOptimize(near.data());
        }
        index.Near(q.tips.front(), 3.75f, false, near);
        // One flag per monster, in the order of the list given to Rebuild, because the index
        // returned by Closest addresses both this vector and entries(). Each link searches from
        // the previous hit; without the flag, that monster, at distance 0, would be found again.
        std::vector<char> used(monsters.size(), 0);
        Vector3 point;
        for (int link = 0; link < 18; ++link) {
            const int64_t next = index.Closest(point, used);
            if (next < 0)
                break;
            used[static_cast<size_t>(next)] = 1;
            point = index.entries()[static_cast<size_t>(next)].position;
        }
    }
    state.SetComplexityN(state.range(0));
}

// The same questions, each scanning every monster through its transform.
void BM_StepQueriesScanned(benchmark::State& state)
{
    Runtime runtime(3);
    const std::vector<Monster*> monsters = Field(runtime, static_cast<int>(state.range(0)));
    const StepQuestions q = Questions();
    // Returns the index of the nearest eligible monster, or -1 if there is none. An empty skip
    // list excludes nobody and is never indexed. The strict comparison lets the earlier monster
    // win a tie.
    auto closest = [&](Vector3 pos, const std::vector<char>& skip) {
        int64_t best = -1;
        float bestDistance = 0;
        for (size_t i = 0; i < monsters.size(); ++i) {
            const Vector3 p = monsters[i]->transform().position();
            // Written as a negated "less than" so that a NaN position is rejected too.
            if ((!skip.empty() && skip[i]) || !monsters[i]->avaliable || !(p.magnitude() < 4))
                continue;
            const float d = Vector3::Distance(p, pos);
            if (best < 0 || d < bestDistance) {
                best = static_cast<int64_t>(i);
                bestDistance = d;
            }
        }
        return best;
    };
    auto within = [&](Vector3 pos, float r) {
        size_t n = 0;
        for (Monster* m : monsters)
            n += Vector3::Distance(m->transform().position(), pos) < r;
        return n;
    };
    // One iteration makes 27 + 17 + 1 + 18 = 63 passes over the list when the chain finds all its
    // links: 63,000 monster visits for 1,000 monsters.
    for (auto _ : state) {
        for (const Vector3 gun : q.guns) {
            for (int k = 0; k < 3; ++k)
                benchmark::DoNotOptimize(closest(gun, {}));
        }
        for (const Vector3 tip : q.tips)
            benchmark::DoNotOptimize(within(tip, 0.25f));
        benchmark::DoNotOptimize(within(q.tips.front(), 3.75f));
        std::vector<char> used(monsters.size(), 0);
        Vector3 point;
        for (int link = 0; link < 18; ++link) {
            const int64_t next = closest(point, used);
            if (next < 0)
                break;
            used[static_cast<size_t>(next)] = 1;
            point = monsters[static_cast<size_t>(next)]->transform().position();
        }
    }
    state.SetComplexityN(state.range(0));
}

// A gun range of 3,004 (levels of an edited save) and a wave that has just appeared at its rim:
// 64 guns ask for the nearest monster in view and there is none. The snapshot knows no monster is
// inside the range and answers without walking the grid.
void BM_NearestWithNoneInView(benchmark::State& state)
{
    Runtime runtime(3);
    std::vector<Monster*> monsters = Field(runtime, static_cast<int>(state.range(0)));
    constexpr float range = 3004;
    for (Monster* m : monsters) {
        const float a = Random::Range(0.0f, 6.2831853f);
        m->transform().SetPosition({(range + 2.5f) * std::cos(a), 0, (range + 2.5f) * std::sin(a)});
    }
    MonsterQueryIndex index;
    for (auto _ : state) {
        index.Rebuild(monsters, range);
        for (int gun = 0; gun < 64; ++gun)
            benchmark::DoNotOptimize(index.Closest({0.01f * gun, 0, 0}, {}));
    }
}

} // namespace

BENCHMARK(BM_NearestWithNoneInView)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepQueriesIndexed)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_StepQueriesScanned)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
