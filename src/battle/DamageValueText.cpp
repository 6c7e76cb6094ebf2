/*
 * Writes a damage value on a label and its outline copies, pops it up and then removes it. SetText
 * sets the text and colour, while Start launches PopUp, a timed sequence that ends by destroying
 * the object.
 */
#include "battle/DamageValueText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/TextMesh.h"
#include "engine/timing/Tweens.h"

#include <cstdio>
#include <vector>

namespace {
const Color normalHit = Color(1, 1, 1, 1);
const Color heavyHitColor = Color(1, 0xD2 / 255.0f, 0x3D / 255.0f, 1);
constexpr int labelOrder = 99;
}

std::string DamageValueText::Format(float value)
{
    char text[32];
    // Seven digits hide float noise, so 0.1f reads 0.1; from 10,000,000 on the text turns to
    // exponent form, such as 1e+07.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void DamageValueText::SetText(float value)
{
    if (!textMesh)
        textMesh = gameObject().GetComponentInChildren<TextMesh>(true);
    const std::string shown = Format(value);
    // Every label of the number gets the text: the label itself and its ink outline copies.
    std::vector<TextMesh*> labels;
    gameObject().GetComponentsInChildren(labels, true);
    for (TextMesh* label : labels)
        label->text = shown;
    if (TextMesh* label = textMesh.get()) {
        label->sortingOrder = labelOrder;
        // Only the main label is coloured, so the outline copies keep their own colour. A value of
        // exactly 10 already counts as heavy.
        label->color = value >= heavyHit ? heavyHitColor : normalHit;
    }
}

void DamageValueText::Start()
{
    StartSequence(PopUp());
}

Sequence DamageValueText::PopUp()
{
    Transform& t = transform();
    t.localScale = {0, 0, 0};
    Tweens::Scale(t, 1.0f, 0.1f);
    Tweens::MoveY(t, t.position().y + 0.45f, 0.8f).SetEase(Ease::Linear);
    co_await WaitForSeconds{0.5f};
    Tweens::Scale(t, 0.0f, 0.35f);
    std::vector<TextMesh*> labels;
    gameObject().GetComponentsInChildren(labels, true);
    for (TextMesh* label : labels)
        Tweens::Fade(*label, 0, 0.35f);
    // 0.5 + 0.3 s makes 0.8 s, the moment the rise ends; the object goes then, with the 0.35 s
    // shrink almost done.
    co_await WaitForSeconds{0.3f};
    Destroy(gameObject());
}
