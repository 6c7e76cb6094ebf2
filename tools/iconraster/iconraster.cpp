// iconraster: draws the game's icon at the sizes a desktop asks for, with the rasteriser the game
// draws its sprites with (SDL2_image's nanosvg), so the launcher's icon, the window's and the
// art are one picture.
//
//   iconraster ICON.svg OUTDIR SIZE...
//       Writes OUTDIR/<name of ICON>-<SIZE>.png, SIZE x SIZE pixels, for each SIZE (16 to 1024).
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool ParseSize(const std::string& text, int& size)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size >= 16 && size <= 1024;
}

bool Rasterise(const fs::path& svg, int size, const fs::path& png)
{
    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    if (!file) {
        std::fprintf(stderr, "iconraster: cannot read %s: %s\n", svg.c_str(), SDL_GetError());
        return false;
    }
    SurfacePtr picture(IMG_LoadSizedSVG_RW(file, size, size), SDL_FreeSurface);
    SDL_RWclose(file);
    if (!picture || picture->w != size || picture->h != size) {
        std::fprintf(stderr, "iconraster: %s does not draw as a %dx%d square: %s\n", svg.c_str(), size, size,
                     picture ? "it is not square" : IMG_GetError());
        return false;
    }
    if (IMG_SavePNG(picture.get(), png.c_str()) != 0) {
        std::fprintf(stderr, "iconraster: cannot write %s: %s\n", png.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: iconraster ICON.svg OUTDIR SIZE...\n", stderr);
        return 2;
    }
    const fs::path svg = argv[1];
    const fs::path folder = argv[2];
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "iconraster: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "iconraster: \"%s\" is not a size from 16 to 1024 pixels\n", argv[i]);
            return 2;
        }
        const fs::path png = folder / (svg.stem().string() + "-" + std::to_string(size) + ".png");
        if (!Rasterise(svg, size, png))
            return 1;
    }
    return 0;
}
