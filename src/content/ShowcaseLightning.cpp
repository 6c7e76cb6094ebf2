/*
 * Draws a jagged line by replacing its whole point list: Start does it at once, Update again
 * whenever `interval` has passed.
 */
#include "content/ShowcaseLightning.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

void ShowcaseLightning::Start()
{
    Redraw();
}

void ShowcaseLightning::Update()
{
    sinceRedraw += Time::deltaTime();
    if (sinceRedraw >= interval) {
        // Starting again from zero gives at most one redraw a frame, however long the frame was.
        sinceRedraw = 0;
        Redraw();
    }
}

void ShowcaseLightning::Redraw()
{
    auto* line = GetComponent<LineRenderer>();
    if (!line)
        return;
    // The two fixed ends come on top: 9 kinks make 11 points. Negative kinks count as none, so
    // count - 1 stays at least 1 for the division below.
    int count = std::max(kinks, 0) + 2;
    Vector3 along = to - from;
    Vector3 side = Vector3::Cross(along, Vector3::up()).normalized();
    std::vector<Vector3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(count - 1);
        Vector3 p = from + along * f;
        if (i > 0 && i < count - 1) {
            float sign = i % 2 == 0 ? 1.0f : -1.0f;
            p += side * (sign * jitter * Random::Range(0.35f, 1.0f));
            p.y += Random::Range(0.0f, jitter * 0.5f);
        }
        points.push_back(p);
    }
    line->SetPositions(std::move(points));
}
