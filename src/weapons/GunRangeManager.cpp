/*
 * Turns the current gun range into a ring of points and a disc scaled to match. Nothing here polls
 * the range, so UpdateRange has to be called again when it changes; ShowRange and HideRange touch
 * only the ring's colours. All three fade through FadeRing.
 */
#include "weapons/GunRangeManager.h"

#include "core/DataManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

#include <cmath>

float GunRangeManager::rangeRadius() const
{
    return DataManager::gunRangeValueCurrent();
}

void GunRangeManager::Awake()
{
    instance = this;
}

void GunRangeManager::Start()
{
    UpdateRange();
}

void GunRangeManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GunRangeManager::UpdateRange()
{
    const float R = rangeRadius();
    if (LineRenderer* ring = rangeLineRenderer.get()) {
        std::vector<Vector3> points;
        points.reserve(ringPoints);
        for (int k = 0; k < ringPoints; ++k) {
            // Dividing by 39 gaps, not 40 points, brings k = 39 to a full turn.
            const float a = 2 * Mathf::PI * k / (ringPoints - 1);
            points.push_back(Vector3(std::cos(a), 0, std::sin(a)) * R);
        }
        ring->SetPositions(std::move(points));
    }
    FadeRing(color2a, color2b);
    if (Transform* disc = viewRange.get())
        Tweens::Scale(*disc, Vector3::one() * (R / 4), 0.5f);
}

void GunRangeManager::ShowRange()
{
    FadeRing(color2a, color2b);
}

void GunRangeManager::HideRange()
{
    FadeRing(color2b, color2a);
}

void GunRangeManager::FadeRing(const std::pair<Color, Color>& from, const std::pair<Color, Color>& to)
{
    LineRenderer* ring = rangeLineRenderer.get();
    if (!ring)
        return;
    // Stops a fade still under way, which would otherwise go on writing the same two colours as
    // the new one.
    Tweens::Kill(ring->gameObject());
    ring->startColor = from.first;
    ring->endColor = from.second;
    Tweens::LineColor(*ring, to.first, to.second, 1);
}
