#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Marker : public ComponentOf<Marker> {
public:
    int number = 0;
};

// A handle reaches the component it was made from while the object lives, also after the
// object took on more components (its list grows and moves), and reads gone once the object
// was removed; its slot may then serve a new object without the old handle reaching that one.
TEST(HandleTest, AComponentHandleFollowsItsObjectThroughGrowthAndRemoval)
{
    Runtime runtime{3};
    GameObject& object = runtime.scene().CreateObject("holder");
    Marker& first = object.AddComponent<Marker>();
    const Handle<Marker> toFirst(&first);
    const Handle<Transform> toTransform(&object.transform());
    std::vector<Handle<Marker>> toLater;
    for (int i = 1; i <= 40; ++i) {
        Marker& m = object.AddComponent<Marker>();
        m.number = i;
        toLater.emplace_back(&m);
    }
    EXPECT_EQ(toFirst.get(), &first);
    EXPECT_EQ(toTransform.get(), &object.transform());
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(toLater[static_cast<size_t>(i - 1)]->number, i);

    Destroy(object);
    runtime.Frame(0.02f);
    EXPECT_FALSE(toFirst);
    EXPECT_FALSE(toTransform);
    EXPECT_FALSE(toLater.back());

    GameObject& next = runtime.scene().CreateObject("next");
    next.AddComponent<Marker>();
    EXPECT_EQ(toFirst.get(), nullptr) << "a new object in the freed slot is not the old one";
    EXPECT_EQ(toTransform.get(), nullptr);
}

} // namespace
