/*
 * Plays a short battle on a landscape and a portrait screen and has the app write a screenshot of
 * each, then another after the base is hit and the settlement panel closed.
 */
#include "PanelSceneFixture.h"
#include "platform/App.h"
#include "space/LunchButton.h"
#include "battle/Base.h"
#include "panels/SettleMentPanel.h"
#include <cstdlib>
namespace {
class TmpShot : public PanelSceneFixture {};
TEST_F(TmpShot, Shots)
{
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Screen::SetSize(w, h);
        Land();
        Spawn("slime", {5, 0, 1});
        Spawn("beetle", {-5.5f, 0, -1});
        LunchButton::instance->ShowButton();
        AppOptions o; o.width = w; o.height = h; o.frames = 90;
        o.screenshotPath = "/tmp/cnv-battle-" + std::to_string(w) + ".png";
        // The final 0 keeps a video driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        App::Run(*runtime, o);
        Base::instance->Hitted(100);
        SettleMentPanel::instance->CloseButton();
        o.frames = 30; o.screenshotPath = "/tmp/cnv-over-" + std::to_string(w) + ".png";
        App::Run(*runtime, o);
    }
}
}
