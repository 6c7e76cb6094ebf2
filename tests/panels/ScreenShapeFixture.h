#pragma once

#include "engine/app/Application.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

// A window or phone screen to lay the interface out on.
struct ScreenShape {
    int width, height;
    bool android;
};

// `Fixture` on the screen of the test's parameter; the usual 1280 x 720 desktop again afterwards.
template <class Fixture>
class ScreenShapeFixture : public Fixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Application::SetPlatformIsAndroid(this->GetParam().android);
        Screen::SetSize(this->GetParam().width, this->GetParam().height);
    }
    void TearDown() override
    {
        Application::SetPlatformIsAndroid(false);
        Screen::SetSize(1280, 720);
        Fixture::TearDown();
    }
};
