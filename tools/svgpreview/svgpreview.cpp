// svgpreview: renders the game's SVG sprites with the same rasteriser the game uses
// (SDL2_image's nanosvg) so the art can be checked without starting the game.
//
//   svgpreview sheet OUT.png DIR|FILE ... [--cell N] [--zoom Z] [--bg RRGGBB]
//       Contact sheet of every .svg given or under the folders, one labelled cell each, drawn
//       at Z times their size (default 1); sprites larger than the cell are shrunk to fit (the
//       label then says so). The label gives the file's size in pixels (100 px = 1 world unit).
//   svgpreview scene OUT.png LAYOUT
//       Composes a mock-up from a layout file, one command a line ('#' starts a comment):
//         canvas W H RRGGBB            output size and background colour
//         sprite FILE X Y [S] [SY] [F] draw FILE centred at (X, Y) px, scaled by S, its height
//                                      further by SY (0.6 mimics the tilted ground plane);
//                                      F = 1 mirrors it left to right
//       FILE is relative to the layout file's folder.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Only the sheet labels use this font. If it can't be opened, DrawLabel returns early and the
// sheet is drawn without text.
const char* const fontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

SurfacePtr MakeSurface(int w, int h)
{
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
}

// Takes ownership of the surface and frees it after converting. Null passes through as null, so
// callers can wrap a load call directly and test the result once. The common 32-bit format is what
// lets Scene copy pixels as Uint32 when mirroring.
SurfacePtr ToRgba(SDL_Surface* s)
{
    if (!s)
        return SurfacePtr(nullptr, SDL_FreeSurface);
    SurfacePtr owned(s, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// Rasterises an SVG at its own size times scale (0 = natural size).
SurfacePtr LoadSvg(const fs::path& file, float scale)
{
    SDL_RWops* natural = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!natural) {
        std::fprintf(stderr, "cannot open %s\n", file.string().c_str());
        return SurfacePtr(nullptr, SDL_FreeSurface);
    }
    // Width and height 0 ask for the SVG's natural size. The loader leaves the stream open, so it
    // is closed here.
    SurfacePtr base = ToRgba(IMG_LoadSizedSVG_RW(natural, 0, 0));
    SDL_RWclose(natural);
    if (!base) {
        std::fprintf(stderr, "cannot render %s: %s\n", file.string().c_str(), IMG_GetError());
        return base;
    }
    if (scale <= 0 || scale == 1)
        return base;
    // Rounds to the nearest pixel: 65 wide at 0.5 becomes 33. The minimum of 1 matters because 0
    // would ask for the natural size again.
    int w = std::max(1, static_cast<int>(base->w * scale + 0.5f));
    int h = std::max(1, static_cast<int>(base->h * scale + 0.5f));
    // Rasterising again from the file at the target size keeps edges sharp, which stretching the
    // first bitmap would not. The stream is reopened because the first load has already read it.
    SDL_RWops* sized = SDL_RWFromFile(file.string().c_str(), "rb");
    SurfacePtr out = ToRgba(IMG_LoadSizedSVG_RW(sized, w, h));
    SDL_RWclose(sized);
    return out;
}

// Resamples pixels, unlike LoadSvg, so width and height can change independently. Scene uses it to
// flatten sprites.
SurfacePtr Stretch(SDL_Surface* src, int w, int h)
{
    SurfacePtr out = MakeSurface(std::max(1, w), std::max(1, h));
    SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr);
    return out;
}

// Draws with alpha blending at the top-left corner (x, y). Parts outside the destination are
// clipped by SDL, so negative positions are allowed.
void Blend(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

Uint32 ParseColor(const SDL_Surface* s, const std::string& hex)
{
    // Takes bare hex digits: "3a4152" gives 58, 65, 82, with alpha fixed at opaque. Text that
    // doesn't start as a hex number, including one with a leading '#', reads as 0 and gives black.
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    return SDL_MapRGBA(s->format, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff, 0xff);
}

void DrawLabel(TTF_Font* font, SDL_Surface* dst, const std::string& text, int x, int y, int maxWidth)
{
    if (!font)
        return;
    SurfacePtr label = ToRgba(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{220, 226, 240, 255}));
    if (!label)
        return;
    // Text wider than maxWidth is cut off, not shrunk, so a long name can't run across the
    // neighbouring cells.
    SDL_Rect clip{0, 0, std::min(label->w, maxWidth), label->h};
    SDL_Rect at{x, y, clip.w, clip.h};
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(label.get(), &clip, dst, &at);
}

// Light checkerboard behind each cell so transparency and dark outlines both read.
void FillChecker(SDL_Surface* dst, SDL_Rect r, Uint32 a, Uint32 b)
{
    const int tile = 10;
    for (int ty = 0; ty < r.h; ty += tile) {
        for (int tx = 0; tx < r.w; tx += tile) {
            // Tiles at the right and bottom edges are cut to the rectangle, so a size that isn't a
            // multiple of 10 doesn't spill into the label area.
            SDL_Rect t{r.x + tx, r.y + ty, std::min(tile, r.w - tx), std::min(tile, r.h - ty)};
            // Both offsets are multiples of the tile size, so the sum counts tiles: (10, 0) gives
            // 1 and colour a, (10, 10) gives 2 and colour b.
            SDL_FillRect(dst, &t, ((tx + ty) / tile) % 2 ? a : b);
        }
    }
}

// Gathers the files, sizes a grid for them, then draws and labels one cell at a time. A sprite
// that can't be loaded gets a FAILED label and the rest go on, so the sheet is still saved but the
// result is 1.
int Sheet(const std::string& out, const std::vector<std::string>& dirs, int cell, float zoom, const std::string& bg)
{
    std::vector<fs::path> files;
    for (const auto& d : dirs) {
        std::error_code ec;
        // A file named directly is taken whatever its extension; the .svg test applies only to
        // files found in folders.
        if (fs::is_regular_file(d, ec)) {
            files.push_back(d);
            continue;
        }
        // Advancing with increment(ec) reports a read error through ec instead of throwing. The
        // walk of that folder then ends, and files already found stay in the list.
        for (auto it = fs::recursive_directory_iterator(d, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file() && it->path().extension() == ".svg")
                files.push_back(it->path());
        }
        if (ec)
            std::fprintf(stderr, "cannot read folder %s: %s\n", d.c_str(), ec.message().c_str());
    }
    // Folder iteration has no defined order, so sorting is what keeps a sprite in the same place
    // from run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no .svg files found\n");
        return 1;
    }
    const int labelHeight = 30, pad = 8;
    const int cellW = cell + 2 * pad, cellH = cell + 2 * pad + labelHeight;
    // The default cell of 160 is 176 wide with padding, which gives 8 columns within 1560 pixels.
    // Fewer files than that narrow the sheet, and a very wide cell still gets one column.
    const int columns = std::min<int>(static_cast<int>(files.size()), std::max(1, 1560 / cellW));
    // Rounds up: 20 files in 8 columns need 3 rows, for a sheet of 1408 by 618 pixels.
    const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    SurfacePtr sheet = MakeSurface(columns * cellW, rows * cellH);
    SDL_FillRect(sheet.get(), nullptr, ParseColor(sheet.get(), bg));
    FontPtr font(TTF_OpenFont(fontFile, 11), TTF_CloseFont);
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const int cx = static_cast<int>(i % columns) * cellW, cy = static_cast<int>(i / columns) * cellH;
        SDL_Rect area{cx + pad, cy + pad, cell, cell};
        FillChecker(sheet.get(), area, ParseColor(sheet.get(), "3a4152"), ParseColor(sheet.get(), "444c5f"));
        // The first load is at natural size, since the label and the fit below both need the
        // sprite's own dimensions.
        SurfacePtr img = LoadSvg(files[i], 0);
        std::string name = files[i].filename().replace_extension().string();
        if (!img) {
            ++failures;
            DrawLabel(font.get(), sheet.get(), name + " FAILED", cx + pad, cy + pad + cell + 2, cellW - pad);
            continue;
        }
        const int w0 = img->w, h0 = img->h;
        // Takes the requested zoom unless a side would overflow the cell. A 320x200 sprite in a
        // 160 cell at zoom 1 gets min(0.5, 0.8) = 0.5 and is drawn at 160x100.
        const float fit = std::min(zoom, std::min(static_cast<float>(cell) / w0, static_cast<float>(cell) / h0));
        if (fit != 1)
            img = LoadSvg(files[i], fit);
        Blend(img.get(), sheet.get(), area.x + (cell - img->w) / 2, area.y + (cell - img->h) / 2);
        DrawLabel(font.get(), sheet.get(), name, cx + pad, cy + pad + cell + 1, cellW - pad);
        // "Shrunk" means smaller than the requested zoom, not than the natural size: a 100x100
        // sprite at zoom 4 in a 160 cell is drawn at 1.6 and still carries the mark.
        std::string size = std::to_string(w0) + "x" + std::to_string(h0) + (fit < zoom ? " (shrunk)" : "");
        DrawLabel(font.get(), sheet.get(), size, cx + pad, cy + pad + cell + 15, cellW - pad);
    }
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%zu sprites, %d failed -> %s\n", files.size(), failures, out.c_str());
    return failures ? 1 : 0;
}

// Runs the commands in file order, so later sprites cover earlier ones, and a second canvas line
// discards what was drawn before it. A sprite that fails to load is counted and skipped, while a
// bad canvas size or a sprite before any canvas stops the run with no image saved.
int Scene(const std::string& out, const std::string& layout)
{
    std::ifstream in(layout);
    if (!in) {
        std::fprintf(stderr, "cannot open layout %s\n", layout.c_str());
        return 1;
    }
    // Sprite paths are joined to this folder, so a layout works from any current directory. An
    // absolute sprite path replaces the folder.
    const fs::path folder = fs::path(layout).parent_path();
    SurfacePtr canvas(nullptr, SDL_FreeSurface);
    std::string line;
    int lineNumber = 0, failures = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        if (!(words >> command))
            continue;
        if (command == "canvas") {
            int w = 0, h = 0;
            std::string bg = "000000";
            words >> w >> h >> bg;
            // Missing or unreadable numbers end up as 0 and are rejected here too. The upper limit
            // holds the canvas to 8000 x 8000 x 4 bytes, about 256 MB.
            if (w <= 0 || h <= 0 || w > 8000 || h > 8000) {
                std::fprintf(stderr, "line %d: bad canvas size\n", lineNumber);
                return 1;
            }
            canvas = MakeSurface(w, h);
            SDL_FillRect(canvas.get(), nullptr, ParseColor(canvas.get(), bg));
        } else if (command == "sprite") {
            std::string file;
            float x = 0, y = 0, scale = 1, squash = 1;
            int mirror = 0;
            words >> file >> x >> y;
            // A failed read can overwrite the variable with 0, so the default has to be put back.
            // Once one read fails, the following ones fail too: "sprite a.svg 100 80 0.5" gives
            // scale 0.5, squash 1 and no mirroring.
            if (!(words >> scale))
                scale = 1;
            if (!(words >> squash))
                squash = 1;
            if (!(words >> mirror))
                mirror = 0;
            if (!canvas) {
                std::fprintf(stderr, "line %d: sprite before canvas\n", lineNumber);
                return 1;
            }
            SurfacePtr img = LoadSvg(folder / file, scale);
            if (!img) {
                ++failures;
                continue;
            }
            // Only the height changes: 100 pixels at 0.6 become 60. The position is worked out
            // afterwards from the new size, so the sprite stays centred on its point.
            if (squash != 1)
                img = Stretch(img.get(), img->w, static_cast<int>(img->h * squash + 0.5f));
            if (mirror) {
                SurfacePtr flipped = MakeSurface(img->w, img->h);
                for (int py = 0; py < img->h; ++py) {
                    // The pitch is a row's length in bytes and may include padding, so rows are
                    // found through it rather than through the width. Each surface uses its own
                    // pitch.
                    auto* srcRow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(img->pixels) + py * img->pitch);
                    auto* dstRow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(flipped->pixels) + py * flipped->pitch);
                    std::reverse_copy(srcRow, srcRow + img->w, dstRow);
                }
                img = std::move(flipped);
            }
            // Turns the centre into a top-left corner: a sprite 101 wide at x = 200 starts at
            // 149.5, cut to 149.
            Blend(img.get(), canvas.get(), static_cast<int>(x - img->w / 2.0f), static_cast<int>(y - img->h / 2.0f));
        } else {
            // An unknown command is reported but not counted as a failure, so it doesn't change
            // the exit code.
            std::fprintf(stderr, "line %d: unknown command '%s'\n", lineNumber, command.c_str());
        }
    }
    if (!canvas) {
        std::fprintf(stderr, "layout has no canvas line\n");
        return 1;
    }
    if (IMG_SavePNG(canvas.get(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("scene -> %s (%d sprites failed)\n", out.c_str(), failures);
    return failures ? 1 : 0;
}

// Returns 2, which sets a wrong command line apart from the 1 used for failed work.
int Usage()
{
    std::fprintf(stderr,
        "usage: svgpreview sheet OUT.png DIR|FILE ... [--cell N] [--zoom Z] [--bg RRGGBB]\n"
        "       svgpreview scene OUT.png LAYOUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Both modes need a mode, an output and at least one input, so argv[1] to argv[3] can be read
    // freely below.
    if (argc < 4)
        return Usage();
    // No SDL subsystem is started: the work is done on surfaces in memory and needs no window or
    // display.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    const std::string mode = argv[1], out = argv[2];
    int result = 0;
    if (mode == "sheet") {
        std::vector<std::string> dirs;
        int cell = 160;
        float zoom = 1;
        std::string bg = "20242e";
        for (int i = 3; i < argc; ++i) {
            std::string a = argv[i];
            // An option given last, without its value, fails this test and is taken as a path.
            // Text that isn't a number reads as 0 and is clamped, so a bad cell becomes 32 and a
            // bad zoom 0.05.
            if (a == "--cell" && i + 1 < argc)
                cell = std::clamp(std::atoi(argv[++i]), 32, 1024);
            else if (a == "--zoom" && i + 1 < argc)
                zoom = std::clamp(static_cast<float>(std::atof(argv[++i])), 0.05f, 16.0f);
            else if (a == "--bg" && i + 1 < argc)
                bg = argv[++i];
            else
                dirs.push_back(a);
        }
        result = Sheet(out, dirs, cell, zoom, bg);
    } else if (mode == "scene") {
        result = Scene(out, argv[3]);
    } else {
        result = Usage();
    }
    // The font and surfaces belong to Sheet and Scene and are released when those return, before
    // the libraries shut down here.
    TTF_Quit();
    SDL_Quit();
    return result;
}
