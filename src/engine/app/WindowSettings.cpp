/*
 * Turns window settings into key=value text and back, and keeps one shared copy for the run.
 * Reading goes from Read through FromText and ParseLine to the range-checking parsers, and one bad
 * line rejects the whole text. Current loads that shared copy lazily for the present data folder
 * and hands out a reference for callers to change. SaveCurrent then compares it with the last
 * known file content and writes it only if they differ.
 */
#include "engine/app/WindowSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <charconv>
#include <cstdint>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The file is a few lines; anything larger is not ours.
constexpr size_t maxFileBytes = 4096;
// Bounds a remembered coordinate to 1048576 either way, so adding half a window width in PlaceFits
// stays well inside an int.
constexpr int farAway = 1 << 20;

// Takes the text only if all of it is one decimal number within low to high, both included. "12a",
// " 5", "+5" and an empty text fail, and a failure leaves out as it was.
bool ParseInt(std::string_view text, int low, int high, int& out)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

bool ParseSwitch(std::string_view text, bool& out)
{
    int value = 0;
    if (!ParseInt(text, 0, 1, value))
        return false;
    out = value == 1;
    return true;
}

// Parses into a plain int first, so the optional stays empty unless the number is good.
bool ParsePlace(std::string_view text, std::optional<int>& out)
{
    int value = 0;
    if (!ParseInt(text, -farAway, farAway, value))
        return false;
    out = value;
    return true;
}

// The choice after `value` in `choices`; the first after the last, or when `value` is none of them.
template <size_t count>
int NextChoice(const int (&choices)[count], int value)
{
    // With the choices 0, 60, 30, a value of 60 gives 30, while 30 and an unlisted 45 both give 0.
    const auto at = std::ranges::find(choices, value);
    return at == std::end(choices) || at + 1 == std::end(choices) ? choices[0] : *(at + 1);
}

// One "key=value" line into the settings; false when the key is unknown or the value wrong.
bool ParseLine(std::string_view key, std::string_view value, WindowSettings& out)
{
    if (key == "width")
        return ParseInt(value, WindowSettings::minSize, WindowSettings::maxSize, out.width);
    if (key == "height")
        return ParseInt(value, WindowSettings::minSize, WindowSettings::maxSize, out.height);
    if (key == "x")
        return ParsePlace(value, out.x);
    if (key == "y")
        return ParsePlace(value, out.y);
    if (key == "display")
        return ParseInt(value, 0, 63, out.display);
    if (key == "fullscreen")
        return ParseSwitch(value, out.fullscreen);
    if (key == "pauseWhenAway")
        return ParseSwitch(value, out.pauseWhenAway);
    if (key == "colorBlindPalette")
        return ParseSwitch(value, out.colorBlindPalette);
    if (key == "reducedMotion")
        return ParseSwitch(value, out.reducedMotion);
    if (key == "interfaceScale")
        return ParseInt(value, WindowSettings::minInterfaceScale, WindowSettings::maxInterfaceScale,
                        out.interfaceScale);
    // The range check lets through values such as 45, so the number must also be one of the listed
    // caps. By then it is already stored in out, which does no harm because FromText drops the
    // whole object on false.
    if (key == "frameCap")
        return ParseInt(value, 0, 1000, out.frameCap) && std::ranges::count(WindowSettings::frameCaps, out.frameCap) == 1;
    if (key == "renderScale")
        return ParseInt(value, WindowSettings::minRenderScale, WindowSettings::maxRenderScale, out.renderScale);
    return false;
}

// The shared settings with the folder they belong to. value is what callers read and change; saved
// is what the file is known to hold, and a difference between the two is what makes SaveCurrent
// write.
struct CurrentSettings {
    std::string folder;
    bool loaded = false;
    WindowSettings value;
    WindowSettings saved;
};

CurrentSettings& State()
{
    static CurrentSettings state;
    return state;
}

} // namespace

std::string WindowSettings::ToText() const
{
    std::string text = "width=" + std::to_string(width) + "\nheight=" + std::to_string(height) + "\n";
    // Both coordinates or neither are written, since FromText refuses a text with just one.
    if (x && y)
        text += "x=" + std::to_string(*x) + "\ny=" + std::to_string(*y) + "\n";
    text += "display=" + std::to_string(display) + "\nfullscreen=" + std::to_string(fullscreen ? 1 : 0) +
            "\npauseWhenAway=" + std::to_string(pauseWhenAway ? 1 : 0) +
            "\ncolorBlindPalette=" + std::to_string(colorBlindPalette ? 1 : 0) +
            "\nreducedMotion=" + std::to_string(reducedMotion ? 1 : 0) +
            "\ninterfaceScale=" + std::to_string(interfaceScale) + "\nframeCap=" + std::to_string(frameCap) +
            "\nrenderScale=" + std::to_string(renderScale) + "\n";
    return text;
}

int WindowSettings::NextFrameCap(int cap)
{
    return NextChoice(frameCaps, cap);
}

int WindowSettings::NextRenderScale(int scale)
{
    return NextChoice(renderScales, scale);
}

// Starts from the defaults, so a key that is absent keeps its default, and when a key is repeated
// the later line wins.
std::optional<WindowSettings> WindowSettings::FromText(std::string_view text)
{
    WindowSettings settings;
    while (!text.empty()) {
        // Without a newline find gives npos, and min turns that into the rest of the text. The
        // same clamp below keeps remove_prefix within the text on a last line that has no newline.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || !ParseLine(line.substr(0, equals), line.substr(equals + 1), settings))
            return std::nullopt;
    }
    // A corner needs both coordinates.
    if (settings.x.has_value() != settings.y.has_value())
        return std::nullopt;
    return settings;
}

WindowSettings WindowSettings::Read(const fs::path& path)
{
    const AtomicFile::Content content = AtomicFile::Read(path, maxFileBytes);
    if (content.status == AtomicFile::ReadStatus::missing)
        return {};
    if (content.status != AtomicFile::ReadStatus::read) {
        LogError("window settings " + path.string() + ": " + content.reason + "; using the defaults");
        return {};
    }
    const std::string text(content.bytes.begin(), content.bytes.end());
    std::optional<WindowSettings> settings = FromText(text);
    if (!settings) {
        LogError("window settings " + path.string() + " are damaged; using the defaults");
        return {};
    }
    return *settings;
}

bool WindowSettings::Write(const fs::path& path) const
{
    const std::string text = ToText();
    return AtomicFile::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool WindowSettings::PlaceFits(const std::vector<Area>& displays) const
{
    // The index is checked before displays is accessed, as the remembered display may no longer be
    // connected.
    if (!x || !y || display < 0 || display >= static_cast<int>(displays.size()))
        return false;
    // The middle of the top edge, where the title bar is grabbed: a window partly off its
    // display can still be dragged back.
    const Area& area = displays[static_cast<size_t>(display)];
    // A window 1280 wide at x = -300 has its middle at 340, so it still fits a display that spans
    // 0 to 1919. The right and bottom edges are exclusive: 1920 would already be off it.
    const int middle = *x + width / 2;
    return middle >= area.x && middle < area.x + area.width && *y >= area.y && *y < area.y + area.height;
}

WindowSettings& WindowSettings::Current()
{
    CurrentSettings& state = State();
    const std::string folder = Application::persistentDataPath();
    // A changed data folder reloads into the same object, so references handed out earlier stay
    // valid but show the new folder's settings, and unsaved changes are dropped.
    if (!state.loaded || folder != state.folder) {
        state.folder = folder;
        state.loaded = true;
        state.value = folder.empty() ? WindowSettings() : Read(fs::path(folder) / fileName);
        state.saved = state.value;
    }
    return state.value;
}

void WindowSettings::SaveCurrent()
{
    // Called before the comparison so that the state belongs to the present data folder; otherwise
    // one folder's settings could be written into another.
    WindowSettings& settings = Current();
    CurrentSettings& state = State();
    if (state.folder.empty() || settings == state.saved || !Application::persistentDataWritable())
        return;
    // saved moves on only after a successful write, so a failed one is tried again at the next
    // call.
    if (settings.Write(fs::path(state.folder) / fileName))
        state.saved = settings;
}

void WindowSettings::ReadAgain()
{
    // Clears just the flag: the values stay visible through existing references until the next
    // Current() replaces them, unsaved changes included.
    State().loaded = false;
}
