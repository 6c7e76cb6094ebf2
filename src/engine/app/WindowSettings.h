#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the desktop window remembers from one run to the next, in a small key=value file of its
// own beside the saves: the size and place of the window (the window, not the fullscreen
// desktop it may cover), its display, fullscreen, whether leaving the window pauses a battle,
// the accessibility choices and the low-power mode (a frame cap and a render scale). A missing
// file gives the defaults silently, a damaged one with one log line.
class WindowSettings {
public:
    static constexpr const char* fileName = "window.ini";
    static constexpr int minSize = 120;
    static constexpr int maxSize = 16384;

    // A display's area on the desktop, in window coordinates.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    int width = 1280, height = 720;
    // Where the window's top left corner was; nothing until a window has been placed.
    std::optional<int> x, y;
    int display = 0;
    bool fullscreen = false;
    bool pauseWhenAway = true;
    // Accessibility: colours told apart in every kind of colour blindness, no shakes or flashes
    // and gentler punches, and the interface drawn larger (per cent of its normal size).
    static constexpr int minInterfaceScale = 100;
    static constexpr int maxInterfaceScale = 150;
    bool colorBlindPalette = false;
    bool reducedMotion = false;
    int interfaceScale = minInterfaceScale;

    // Frames per second at most: 30, 60, or 0 for the display's own rate.
    int frameCap = 0;
    // The size the frames are drawn at, in percent of the window's, scaled up to fill it.
    int renderScale = 100;
    static constexpr int minRenderScale = 50;
    static constexpr int maxRenderScale = 100;

    // The frame cap's choices, and the one after `cap` (the first after the last).
    static constexpr int frameCaps[] = {0, 60, 30};
    static int NextFrameCap(int cap);
    // The render scale's choices, and the one after `scale`.
    static constexpr int renderScales[] = {100, 75, 50};
    static int NextRenderScale(int scale);

    bool operator==(const WindowSettings&) const = default;

    // The file's text and back; nothing when the text is damaged (an unknown key, a number out
    // of range, a line without "=").
    std::string ToText() const;
    static std::optional<WindowSettings> FromText(std::string_view text);

    // The settings in the file at path: the defaults when it is missing, unreadable or damaged.
    static WindowSettings Read(const std::filesystem::path& path);
    // Writes atomically; false (logged) when it could not.
    bool Write(const std::filesystem::path& path) const;

    // True when the middle of the window's top edge, at the remembered place, lies on the
    // remembered display, so the window can go back there; a window with no remembered place,
    // or one on a display that is gone, is centred.
    bool PlaceFits(const std::vector<Area>& displays) const;

    // The settings of this run, read from the data folder on first use (and again when the
    // data folder changes); the defaults when there is no data folder.
    static WindowSettings& Current();
    // Writes Current() to the data folder when it differs from what was read or last written.
    static void SaveCurrent();
    // Forgets this run's settings: the next Current() reads the file again, as a new start would.
    static void ReadAgain();
};
