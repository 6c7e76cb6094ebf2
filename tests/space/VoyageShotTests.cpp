#include "VoyageFixture.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelImage.h"
#include "engine/core/Screen.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The voyage drawn as a player sees it: the camera keeps the child ship in view on both flights.
class VoyageShotTest : public VoyageFixture {
protected:
    // Draws `frames` frames and keeps the last one in the temporary folder.
    PixelImage Shoot(const std::string& name, int frames)
    {
        const auto folder = std::filesystem::temp_directory_path() / ("motherlode-voyage-shots-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        AppOptions options;
        options.frames = frames;
        options.screenshotPath = (folder / (name + ".png")).string();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EXPECT_EQ(App::Run(*runtime, options), 0);
        return PixelImage::Load(options.screenshotPath);
    }
    // The ship's place on screen, as a share of the screen's width and height.
    static Vector2 ShipOnScreen()
    {
        const Vector3 at = Camera::main()->WorldToScreenPoint(ChildShip::instance->transform().position());
        return {at.x / static_cast<float>(Screen::width()), at.y / static_cast<float>(Screen::height())};
    }
    static bool WellInView(Vector2 share)
    {
        return share.x > 0.15f && share.x < 0.85f && share.y > 0.15f && share.y < 0.85f;
    }
};

TEST_F(VoyageShotTest, TheCameraKeepsTheShipInViewOnBothFlights)
{
    Load();
    EXPECT_TRUE(WellInView(ShipOnScreen())) << "docked under the mother ship";
    GoButton().Click();
    Shoot("flight-down", 240);
    EXPECT_EQ(Ship().thisShipState, ShipState::toPlant);
    EXPECT_TRUE(WellInView(ShipOnScreen())) << ShipOnScreen().x << ", " << ShipOnScreen().y;
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::landed; }, ChildShip::flightTimeLimit));
    Shoot("touch-down", 20);
    EXPECT_TRUE(WellInView(ShipOnScreen()));
    ASSERT_TRUE(RunUntil([] { return State() == GameState::playing; }, 2));
    CoinsManager::instance->AddDiamond(123);
    RunSeconds(1);
    SpaceRoot::instance->ShipLunch();
    Shoot("flight-home", 300);
    EXPECT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
    EXPECT_TRUE(WellInView(ShipOnScreen())) << ShipOnScreen().x << ", " << ShipOnScreen().y;
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::withMotherShip; }, ChildShip::flightTimeLimit));
    const PixelImage docked = Shoot("docked", 40);
    ASSERT_GT(docked.width, 0);
    EXPECT_TRUE(WellInView(ShipOnScreen()));
}

// Setting sail lights the mother ship's engines; their exhaust grows with the stars' speed.
TEST_F(VoyageShotTest, SettingSailLightsTheEnginesAsTheStarsSpeedUp)
{
    Load();
    GameManager::instance->MotherShipSetSail();
    const PixelImage shot = Shoot("set-sail", 150);
    ASSERT_GT(shot.width, 0);
    StarsRoot& field = *StarsRoot::instance;
    ASSERT_EQ(field.thisStarState, starsState::setSail);
    EXPECT_NEAR(field.speed, 25, 1);
    std::vector<ParticleSystem*> exhausts;
    field.motherShipFireEffect->GetComponentsInChildren(exhausts);
    ASSERT_EQ(exhausts.size(), 3u);
    for (const ParticleSystem* exhaust : exhausts) {
        EXPECT_NEAR(exhaust->emissionRate, field.speed / StarsRoot::fullSpeed * StarsRoot::fullEmission, 0.5f);
        EXPECT_GT(exhaust->particleCount(), 0);
    }
}

// The way a player does it: a tap on the ship-go button, then a tap on the ship flying down, then
// (after the launch) a tap on the ship flying home.
TEST_F(VoyageShotTest, TapsOnTheButtonAndOnTheShipDepartAndSkipBothFlights)
{
    Load();
    RunSeconds(0.5f);
    Rig().ClickWorld(GoButton().transform().position());
    EXPECT_EQ(Ship().thisShipState, ShipState::toPlant);
    RunSeconds(4);
    Rig().ClickWorld(Ship().transform().position());
    EXPECT_EQ(State(), GameState::playing);
    RunSeconds(1);
    SpaceRoot::instance->ShipLunch();
    RunSeconds(4);
    ASSERT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
    Rig().ClickWorld(Ship().transform().position());
    EXPECT_EQ(Ship().thisShipState, ShipState::withMotherShip);
}

} // namespace
