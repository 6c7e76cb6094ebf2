#include "engine/render/PixelImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

PixelImage PixelImage::Load(const std::string& path)
{
    PixelImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        LogError("could not read the picture \"" + path + "\": " + IMG_GetError());
        return image;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        LogError("could not convert the picture \"" + path + "\": " + SDL_GetError());
        return image;
    }
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * image.width * 4],
                    static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch, static_cast<size_t>(image.width) * 4);
    SDL_FreeSurface(converted);
    return image;
}

Color PixelImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}
