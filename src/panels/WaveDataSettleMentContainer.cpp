/*
 * Fills one settlement row from values set beforehand. The counts and sprites are stored first;
 * UpdateTexts and UpdateMonsterSpriters then put them on screen, independently of each other.
 */
#include "panels/WaveDataSettleMentContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <string>
#include <utility>

void WaveDataSettleMentContainer::AddMonsterSprite(std::shared_ptr<Sprite> sprite)
{
    monsterSpriteList.push_back(std::move(sprite));
}

void WaveDataSettleMentContainer::UpdateTexts()
{
    const std::pair<Handle<Text>, int32_t> fields[] = {
        {diamondFromMineCountText, diamondFromMineCount},
        {goldFromMindCountText, goldFromMineCount},
        {goldFromMonsterCountText, goldFromMonsterCount},
        {waveIndexText, waveIndex},
    };
    for (const auto& [text, value] : fields) {
        if (Text* label = text.get())
            label->text = std::to_string(value);
    }
}

// Call it after the last AddMonsterSprite, and once per row, as each call adds a new set of copies
// beside the template.
void WaveDataSettleMentContainer::UpdateMonsterSpriters()
{
    Image* iconTemplate = monsterIconPrefab.get();
    if (!iconTemplate)
        return;
    GameObject& original = iconTemplate->gameObject();
    Transform* line = original.transform().parent();
    const Vector3 start = original.transform().localPosition;
    // Copies take over the template's active state, so it is on while they are made and off
    // afterwards.
    original.SetActive(true);
    for (size_t i = 0; i < monsterSpriteList.size(); ++i) {
        GameObject& icon = Instantiate(original, line);
        icon.GetComponent<Image>()->sprite = monsterSpriteList[i];
        icon.transform().localPosition = start + Vector3(iconStep * static_cast<float>(i), 0, 0);
    }
    original.SetActive(false);
    // With an empty list, size() - 1 below would wrap round to a huge number.
    if (!line || monsterSpriteList.empty())
        return;
    // A long wave keeps one line of icons and shrinks it to the space the row has for it.
    const RectTransform* rect = original.GetComponent<RectTransform>();
    const float iconWidth = rect ? rect->sizeDelta.x : 0;
    // n icons have n - 1 steps between them plus one icon's width: 30 icons of width 20 need 20 *
    // 29 + 20 = 600, which a 400 wide line fits at scale 0.67.
    const float length = iconStep * static_cast<float>(monsterSpriteList.size() - 1) + iconWidth;
    const float fit = length > iconLineWidth ? iconLineWidth / length : 1;
    // Scaling the parent shrinks icons and gaps together.
    line->localScale = {fit, fit, 1};
}
