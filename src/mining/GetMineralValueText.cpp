/*
 * Drives a short-lived label: waking starts the rise and a timed removal that share one lifetime,
 * while SetValue fills in the amount and picks the colour by mineral.
 */
#include "mining/GetMineralValueText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/TextMesh.h"
#include "engine/timing/Tweens.h"

#include <string>

namespace {
constexpr float lifetime = 1;
}

void GetMineralValueText::Awake()
{
    Tweens::MoveY(transform(), transform().position().y + 1, lifetime);
    Destroy(gameObject(), lifetime);
}

void GetMineralValueText::SetValue(int32_t value, MineralType _mineralType)
{
    thisMineralType = _mineralType;
    TextMesh* text = valueText.get();
    // Without a text the mineral type is still remembered.
    if (!text)
        return;
    text->text = "+ " + std::to_string(value);
    text->color = _mineralType == MineralType::gold ? goldColor : diamondColor;
}
