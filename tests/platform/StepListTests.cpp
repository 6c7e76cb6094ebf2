#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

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

} // namespace
