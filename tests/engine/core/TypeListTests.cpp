#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class Marked : public ComponentOf<Marked> {};
class MarkedVariant : public ComponentOf<MarkedVariant, Marked> {};
class Other : public ComponentOf<Other> {};

std::vector<Marked*> Listed(const Scene& scene)
{
    std::vector<Marked*> out;
    scene.ForEachOfType<Marked>([&](Marked& m) { out.push_back(&m); });
    return out;
}

void AddSome(GameObject& o, std::mt19937& rng)
{
    switch (rng() % 4) {
    case 0: o.AddComponent<Other>(); break;
    case 1: o.AddComponent<Marked>(); break;
    case 2: o.AddComponent<MarkedVariant>(); break;
    default: o.AddComponent<Marked>(); o.AddComponent<Other>(); o.AddComponent<Marked>(); break;
    }
}

// The kept list of a class is, after any mix of creations, components added to old objects,
// copies of trees, hidden objects and removals (several components of one object among them),
// exactly what a walk over every object finds, in the same order.
TEST(TypeListTest, KeptListMatchesAWalkOverEveryObjectThroughChurn)
{
    Scene scene("Main");
    std::mt19937 rng(7);
    std::vector<GameObject*> live;
    EXPECT_TRUE(Listed(scene).empty());
    for (int round = 0; round < 400; ++round) {
        int action = static_cast<int>(rng() % 6);
        GameObject* some = live.empty() ? nullptr : live[rng() % live.size()];
        if (action <= 1 || !some) {
            GameObject& o = scene.CreateObject("o", some && rng() % 3 == 0 ? &some->transform() : nullptr);
            AddSome(o, rng);
        } else if (action == 2) {
            AddSome(*some, rng);
        } else if (action == 3) {
            scene.Instantiate(*some);
        } else if (action == 4) {
            some->SetActive(!some->activeSelf());
        } else {
            scene.Destroy(*some);
        }
        if (round % 5 == 4)
            scene.FlushDestroyed();
        live.clear();
        for (Component* c : scene.FindObjectsOfType<Component>(true)) {
            if (!c->gameObject().IsDestroyed())
                live.push_back(&c->gameObject());
        }
        ASSERT_EQ(Listed(scene), scene.FindObjectsOfType<Marked>(true)) << "round " << round;
    }
    EXPECT_GT(Listed(scene).size(), 20u);
}

}
