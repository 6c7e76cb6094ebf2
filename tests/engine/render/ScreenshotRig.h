#pragma once

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

// Renders scenes through App::Run's screenshot mode into PNG files in a temporary folder and
// reads them back (set MOTHERLODE_KEEP_SHOTS to keep the folder). Uses SDL's offscreen video driver unless the environment chose one, so no
// display is needed.
class ScreenshotRig {
public:
    ScreenshotRig()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = std::filesystem::temp_directory_path() / ("motherlode-shots-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::create_directories(folder);
        SetLogQuiet(true);
    }
    ~ScreenshotRig()
    {
        SetLogQuiet(false);
        // MOTHERLODE_KEEP_SHOTS=1 keeps the pictures to look at when a test fails.
        if (std::getenv("MOTHERLODE_KEEP_SHOTS"))
            return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string WriteFile(const std::string& name, const std::string& content) const
    {
        std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // A sprite of `size` world units drawn from an SVG of one solid colour (0xRRGGBB).
    std::shared_ptr<Sprite> SolidSprite(const std::string& name, unsigned rgb, Vector2 size = {1, 1}) const
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", rgb);
        return SvgSprite(name, "<rect width='100' height='100' fill='#" + std::string(hex) + "'/>", size);
    }

    // A sprite drawn from SVG markup on a 100 x 100 canvas.
    std::shared_ptr<Sprite> SvgSprite(const std::string& name, const std::string& body, Vector2 size = {1, 1}) const
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->path = "Test/" + name;
        sprite->file = WriteFile(name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                                                "viewBox='0 0 100 100'>" + body + "</svg>");
        sprite->size = size;
        return sprite;
    }

    // Builds the scene, renders `frames` frames at width x height and returns the last one.
    PixelImage Shot(std::function<void(Scene&)> build, int width = 320, int height = 180, int frames = 2)
    {
        Runtime runtime(1);
        runtime.RegisterScene("Shot", std::move(build));
        runtime.LoadScene("Shot");
        AppOptions options;
        options.screenshotPath = (folder / ("shot" + std::to_string(++shots) + ".png")).string();
        options.frames = frames;
        options.width = width;
        options.height = height;
        EXPECT_EQ(App::Run(runtime, options), 0);
        return PixelImage::Load(options.screenshotPath);
    }

    std::filesystem::path folder;

private:
    int shots = 0;
};

// A camera high above the origin looking straight down: world x is screen right, world z is
// screen up, and `size` world units are half the screen height.
inline Camera& TopDownCamera(Scene& scene, float size, unsigned background)
{
    GameObject& o = scene.CreateObject("Camera");
    o.transform().localPosition = {0, 20, 0};
    o.transform().localRotation = Quaternion::Euler(90, 0, 0);
    Camera& camera = o.AddComponent<Camera>();
    camera.orthographicSize = size;
    camera.backgroundColor = Color::Hex(background);
    return camera;
}

// A sprite lying on the ground plane (its local y along world z) at `position`.
inline SpriteRenderer& GroundSprite(Scene& scene, std::shared_ptr<Sprite> sprite, Vector3 position, int order = 0)
{
    GameObject& o = scene.CreateObject("Sprite");
    o.transform().localPosition = position;
    o.transform().localRotation = Quaternion::Euler(90, 0, 0);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
}

// The pixel at screen point (x, y) with y counted up from the bottom, as the game counts.
inline Color ScreenPixel(const PixelImage& image, int x, int y)
{
    return image.At(x, image.height - 1 - y);
}

inline bool Near(Color a, Color b, float tolerance = 0.05f)
{
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color c)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    return text;
}
