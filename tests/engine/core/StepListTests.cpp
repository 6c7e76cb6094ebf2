#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> stepped;

class OnlyLate : public ComponentOf<OnlyLate> {
public:
    std::string tag;
    void LateUpdate() override { stepped.push_back(tag + ".Late"); }
};

class OnlyFixed : public ComponentOf<OnlyFixed> {
public:
    std::string tag;
    void FixedUpdate() override { stepped.push_back(tag + ".Fixed"); }
};

// Inherits its step from the class it varies.
class FixedVariant : public ComponentOf<FixedVariant, OnlyFixed> {};

class NoSteps : public ComponentOf<NoSteps> {};

TEST(StepListTest, EachClassTakesExactlyTheStepsItDeclaresOrInherits)
{
    EXPECT_EQ(OnlyLate().Steps(), Component::lateStep);
    EXPECT_EQ(OnlyFixed().Steps(), Component::fixedStep);
    EXPECT_EQ(FixedVariant().Steps(), Component::fixedStep);
    EXPECT_EQ(NoSteps().Steps(), 0);
}

// The passes visit only the objects that take the step, still in creation order: also an old
// object that gains a stepping component later, copies of templates, and none that was removed.
TEST(StepListTest, PassesKeepCreationOrderThroughLateComponentsCopiesAndRemovals)
{
    Runtime runtime{3};
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    runtime.RegisterScene("Main", [&](Scene& s) {
        first = &s.CreateObject("first");
        first->AddComponent<NoSteps>();
        second = &s.CreateObject("second");
        second->AddComponent<OnlyFixed>().tag = "second";
    });
    runtime.LoadScene("Main");
    runtime.Frame(0.02f);
    stepped.clear();

    first->AddComponent<OnlyFixed>().tag = "first";
    GameObject& copy = Instantiate(*second);
    copy.GetComponent<OnlyFixed>()->tag = "copy";
    copy.AddComponent<OnlyLate>().tag = "copy";
    GameObject& variant = Scene::Active()->CreateObject("variant");
    variant.AddComponent<FixedVariant>().tag = "variant";
    runtime.Frame(0.02f);
    EXPECT_EQ(stepped, (std::vector<std::string>{"first.Fixed", "second.Fixed", "copy.Fixed", "variant.Fixed", "copy.Late"}));

    stepped.clear();
    Destroy(*second);
    runtime.Frame(0.02f); // removed at the end of this frame
    stepped.clear();
    runtime.Frame(0.02f);
    EXPECT_EQ(stepped, (std::vector<std::string>{"first.Fixed", "copy.Fixed", "variant.Fixed", "copy.Late"}));
}

// Removing objects out of a crowd, a few (looked up one by one) or many at once, in any order
// of destruction: the rest keep their creation order in the passes and the object list, and
// handles to them still reach them.
TEST(StepListTest, RemovingObjectsOutOfACrowdKeepsTheRestInCreationOrder)
{
    struct Case {
        const char* name;
        std::vector<int> doomed;
    };
    constexpr int crowd = 300;
    std::vector<int> everyOther;
    for (int i = crowd - 1; i >= 0; i -= 2)
        everyOther.push_back(i);
    const Case cases[] = {
        {"one in the middle", {150}},
        {"first and last", {0, crowd - 1}},
        {"a few destroyed back to front", {251, 250, 17, 3}},
        {"neighbours", {40, 41, 42}},
        {"every other one", everyOther},
    };
    for (const Case& c : cases) {
        Runtime runtime{3};
        std::vector<GameObject*> objects;
        std::vector<Handle<OnlyFixed>> handles;
        for (int i = 0; i < crowd; ++i) {
            GameObject& o = runtime.scene().CreateObject("crowd");
            OnlyFixed& step = o.AddComponent<OnlyFixed>();
            step.tag = std::to_string(i);
            objects.push_back(&o);
            handles.emplace_back(&step);
        }
        runtime.Frame(0.02f);
        for (int i : c.doomed)
            Destroy(*objects[static_cast<size_t>(i)]);
        runtime.Frame(0.02f);
        stepped.clear();
        runtime.Frame(0.02f);

        std::vector<std::string> expected;
        for (int i = 0; i < crowd; ++i) {
            const bool gone = std::find(c.doomed.begin(), c.doomed.end(), i) != c.doomed.end();
            EXPECT_EQ(handles[static_cast<size_t>(i)].get() == nullptr, gone) << c.name << ", object " << i;
            if (!gone)
                expected.push_back(std::to_string(i) + ".Fixed");
        }
        EXPECT_EQ(stepped, expected) << c.name;
        std::vector<std::string> listed;
        for (const OnlyFixed* step : runtime.scene().FindObjectsOfType<OnlyFixed>())
            listed.push_back(step->tag + ".Fixed");
        EXPECT_EQ(listed, expected) << c.name;
        EXPECT_EQ(runtime.scene().ObjectCount(), expected.size()) << c.name;
    }
}

} // namespace
