/*
 * Draws the base's life as part of a half circle and sets marks along it. Fill, track and marks
 * share one mapping, from no life at the angle pi to full life at 2 pi, so they line up. The marks
 * depend on the maximum life, so SetSeparators has to run again when that changes, while
 * UpdateSlider only redraws the fill.
 */
#include "battle/BaseLifeSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

std::vector<Vector3> BaseLifeSlider::ArcPoints(int count)
{
    std::vector<Vector3> points;
    points.reserve(count);
    for (int k = 0; k < count; ++k) {
        // Dividing by arcPoints - 1, not by count, keeps the spacing fixed: a smaller count cuts
        // the arc short instead of squeezing it, so 15 points end at 14/29 of the half circle.
        const float t = static_cast<float>(k) / (arcPoints - 1) * Mathf::PI + Mathf::PI;
        points.push_back(Vector3(std::cos(t), 0, std::sin(t)) * 0.5f);
    }
    return points;
}

void BaseLifeSlider::Awake()
{
    for (const Handle<LineRenderer>& track : lifeCircleTrack)
        if (track)
            track->SetPositions(ArcPoints(arcPoints));
}

void BaseLifeSlider::UpdateSlider(float _percent)
{
    SetLifeCircleLine(_percent);
}

void BaseLifeSlider::SetLifeCircleLine(float lifePercent)
{
    LineRenderer* line = lifeCircleValueLine.get();
    if (!line)
        return;
    // Half life gives floor(0.5 * 30) = 15 points. The clamp matters because ArcPoints can't
    // reserve a negative count.
    const int n = std::max(0, static_cast<int>(std::floor(lifePercent * arcPoints)));
    line->SetPositions(ArcPoints(n));
}

void BaseLifeSlider::SetSeparators(float lifeMax)
{
    for (Handle<GameObject>& mark : separatorsList) {
        if (mark)
            Destroy(*mark);
    }
    separatorsList.clear();
    GameObject* prefab = lifeSeparatorPrefab.get();
    if (!prefab || lifeMax <= 0)
        return;
    // A mark every 5 points of life; past maxSeparators marks, every multiple of 5 that keeps
    // them to that many (an edited save's life of 50,000 would otherwise lay 10,000 of them).
    float every = 5;
    if (lifeMax / every > maxSeparators) {
        // A life of 600 would need 120 marks; ceil(600 / 500) = 2 makes the step 10, which gives
        // 60.
        every = 5 * std::ceil(lifeMax / (5.0f * maxSeparators));
        LogInfo("BaseLifeSlider: a life of " + std::to_string(static_cast<int64_t>(lifeMax)) + " is marked every " +
                std::to_string(static_cast<int64_t>(every)) + " points");
    }
    const int m = static_cast<int>(std::floor(lifeMax / every));
    prefab->SetActive(true);
    for (int i = 1; i <= m; ++i) {
        // For a life of 20 the first mark lies at (5 / 20 + 1) * pi = 1.25 pi and the fourth at 2
        // pi, the end of the arc.
        const float t = (every * static_cast<float>(i) / lifeMax + 1) * Mathf::PI;
        const Vector3 direction(std::cos(t), 0, std::sin(t));
        GameObject& mark = Instantiate(*prefab, &transform());
        mark.transform().localPosition = direction * 0.5f;
        mark.transform().localRotation = Quaternion::LookRotation(direction, Vector3::up());
        separatorsList.emplace_back(&mark);
    }
    prefab->SetActive(false);
}
