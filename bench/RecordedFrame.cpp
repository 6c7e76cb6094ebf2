/*
 * Defines SDL's raw geometry entry point in the program itself, so that calls can be copied before
 * they reach the real renderer. Start points a file-wide pointer at one recorder, the hook appends
 * to it while it is set, and Stop clears it; forwarding happens either way.
 */
#include "RecordedFrame.h"

#include <dlfcn.h>

namespace {

// Not owned: the recorder has to stay alive and in place until Stop.
RecordedFrame* recording = nullptr;

using GeometryRaw = int (*)(SDL_Renderer*, SDL_Texture*, const float*, int, const SDL_Color*, int, const float*, int,
                            int, const void*, int, int);

int Forward(SDL_Renderer* r, SDL_Texture* t, const float* xy, int xyStride, const SDL_Color* c, int cStride,
            const float* uv, int uvStride, int count, const void* indices, int indexCount, int indexSize)
{
    // RTLD_NEXT looks past this program's own definition, which would otherwise call itself
    // without end; the static keeps the lookup to one.
    static const auto real = reinterpret_cast<GeometryRaw>(dlsym(RTLD_NEXT, "SDL_RenderGeometryRaw"));
    return real ? real(r, t, xy, xyStride, c, cStride, uv, uvStride, count, indices, indexCount, indexSize) : -1;
}

template <class T>
const T& At(const void* base, int stride, int i)
{
    // Strides count bytes, so with stride 20 vertex 3 starts at byte 60.
    return *reinterpret_cast<const T*>(static_cast<const char*>(base) + static_cast<ptrdiff_t>(stride) * i);
}

}

void RecordedFrame::Start()
{
    calls.clear();
    recording = this;
}

void RecordedFrame::Stop()
{
    recording = nullptr;
}

// The bench program's own definition comes before SDL's, so every call of the game's batch passes
// through here.
extern "C" int SDL_RenderGeometryRaw(SDL_Renderer* r, SDL_Texture* t, const float* xy, int xyStride,
                                     const SDL_Color* c, int cStride, const float* uv, int uvStride, int count,
                                     const void* indices, int indexCount, int indexSize)
{
    // Calls with another index size are forwarded but not recorded.
    if (recording && xy && c && indexSize == static_cast<int>(sizeof(int))) {
        RecordedFrame::Call call{t, {}, {}, {}, {}};
        for (int i = 0; i < count; ++i) {
            const float* p = &At<float>(xy, xyStride, i);
            call.xy.insert(call.xy.end(), {p[0], p[1]});
            call.colors.push_back(At<SDL_Color>(c, cStride, i));
            // Untextured geometry leaves uv empty while xy still holds two floats per vertex.
            if (uv) {
                const float* q = &At<float>(uv, uvStride, i);
                call.uv.insert(call.uv.end(), {q[0], q[1]});
            }
        }
        const int* first = static_cast<const int*>(indices);
        if (first)
            call.indices.assign(first, first + indexCount);
        recording->calls.push_back(std::move(call));
    }
    return Forward(r, t, xy, xyStride, c, cStride, uv, uvStride, count, indices, indexCount, indexSize);
}
