/*
 * Decodes a picture file into tightly packed RGBA bytes and looks single pixels up in them as
 * colours from 0 to 1.
 */
#include "engine/render/PixelImage.h"

#include "engine/assets/PictureFile.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>

PixelImage PixelImage::Load(const std::string& path)
{
    PixelImage image;
    PictureFile file(path);
    SDL_Surface* converted = file.Decode(0);
    if (!converted) {
        LogError("could not read the picture \"" + path + "\": " + file.DecodeError());
        return image;
    }
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Copied row by row because the surface's pitch may include padding, which rgba does not keep.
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
    // Four bytes per pixel: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}
