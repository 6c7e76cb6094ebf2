/*
 * Turns the words of a command line into launch options and holds the help text that describes
 * them. Parsing is one pass from left to right: flags set a field directly, while options with a
 * value take the next word, and numbers pass through a shared range-checked conversion. The first
 * word that doesn't fit ends the pass with a message for the user, and rules that tie two options
 * together are checked only after the whole line is read. Printing the message or the help is left
 * to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

// Both bounds are inclusive, and `value` is written only on success, so a refused number leaves
// the field as it was. T is deduced from the field and both bounds together, so all three must
// have the same type.
template <class T>
bool ParseNumber(const std::string& text, T& value, T min, T max)
{
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it can't use, so the end must be compared too: "12x"
    // parses as 12 but stops at the x and is refused. Empty text and numbers too large for T come
    // back as an error.
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

}

// Returns an empty string on success, otherwise the message. `args` must not hold the program
// name, since it would be refused as an unknown option. Options read before an error stay set in
// `out`, and a repeated option keeps its last value.
std::string CommandLine::Parse(const std::vector<std::string>& args, LaunchOptions& out)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the following word by moving the loop's own index. A word starting with "--" is
        // not taken, so "--frames --dev" is reported as a missing number; a single dash is let
        // through, so "--seed -1" fails later, in ParseNumber.
        auto value = [&](std::string& text) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return false;
            text = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--showcase") {
            out.showcase = true;
        } else if (a == "--android") {
            out.android = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
            out.fullscreenGiven = true;
        } else if (a == "--no-vsync") {
            out.vsync = false;
        } else if (a == "--dev") {
            out.developer = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames, 1, 100'000'000))
                return "--frames needs a whole number of frames from 1 to 100000000";
        } else if (a == "--seed") {
            // The braces give the lower bound the same type as the upper one, as the deduction of
            // T requires.
            if (!value(v) || !ParseNumber(v, out.seed, uint64_t{0}, std::numeric_limits<uint64_t>::max()))
                return "--seed needs a whole number from 0 to 18446744073709551615";
        } else if (a == "--width") {
            if (!value(v) || !ParseNumber(v, out.width, 160, 16384))
                return "--width needs a number of pixels from 160 to 16384";
            out.sizeGiven = true;
        } else if (a == "--height") {
            if (!value(v) || !ParseNumber(v, out.height, 120, 16384))
                return "--height needs a number of pixels from 120 to 16384";
            out.sizeGiven = true;
        } else if (a == "--screenshot") {
            // An empty word counts as a value for the lambda, so it is refused here; further down
            // an empty path means that no screenshot was asked for.
            if (!value(out.screenshotPath) || out.screenshotPath.empty())
                return "--screenshot needs the path of the PNG file to write";
        } else if (a == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty())
                return "--data-dir needs the folder for saves";
        } else if (a == "--autoplay-waves") {
            if (!value(v) || !ParseNumber(v, out.autoplayWaves, 0, 10'000))
                return "--autoplay-waves needs a number of waves from 0 to 10000";
        } else if (a == "--autoplay-policy") {
            // A missing value and an unknown policy name both end as nullopt and share one
            // message.
            const std::optional<ShoppingPolicy> policy = value(v) ? ShoppingPolicyNamed(v) : std::nullopt;
            if (!policy)
                return "--autoplay-policy needs one of default, income, none, stay";
            out.autoplayPolicy = *policy;
        } else if (a == "--report") {
            if (!value(out.reportPath) || out.reportPath.empty())
                return "--report needs the path of the JSON file to write";
        } else {
            return "unknown option \"" + a + "\"";
        }
    }
    // Checked after the loop so that the order of the two options doesn't matter.
    if (out.headless && !out.screenshotPath.empty())
        return "--headless and --screenshot exclude each other (a screenshot needs a renderer)";
    if (!out.reportPath.empty() && !out.autoplay)
        return "--report needs --autoplay (it reports what the built-in player did)";
    return {};
}

std::string CommandLine::Usage()
{
    return "usage: motherlode [options]\n"
           "  --headless            run without window or sound at 60 frames per second of game time\n"
           "  --frames N            stop after N frames (headless default 3000, screenshot 600)\n"
           "  --seed S              seed of the random source (default 1)\n"
           "  --screenshot FILE     render the frames, then write the last one to FILE (PNG)\n"
           "  --width W --height H  window or screenshot size in pixels (default 1280x720)\n"
           "  --fullscreen          start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --no-vsync            do not wait for the display between frames\n"
           "  --data-dir DIR        folder for saves (else $MOTHERLODE_DATA_DIR, else the user folder)\n"
           "  --android             answer the platform query as a phone would (mobile camera and texts)\n"
           "  --dev                 developer tools: D destroys the base, F deals relic cards,\n"
           "                        Return opens the diamond input, an advert test box\n"
           "  --autoplay            the built-in player plays through the same inputs a person uses;\n"
           "                        headless, it prints a line per landing and a total\n"
           "  --autoplay-waves N    the built-in player launches home after N cleared waves (default 5,\n"
           "                        or sooner when the base is in danger); 0: it stays until defeated\n"
           "  --autoplay-policy P   how the built-in player shops: default, income (the nodes that bring\n"
           "                        gold and diamonds first), none (buys nothing), stay (never launches)\n"
           "  --report FILE         with --autoplay: also write the landings, purchases and levels as JSON\n"
           "  --showcase            show the engine's showcase scene instead of the game\n"
           "  --version             print the version\n"
           "  --help                show this text\n";
}
