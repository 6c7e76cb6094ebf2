/*
 * Fills the settlement table from a copy of the landing's wave records, one row at a time, in a
 * sequence. ShowSettleMent and CloseButton both stop that sequence before they remove the rows, so
 * no late row joins a cleared table. Each row goes into containers, which feeds the layout in the
 * rows view and later the cleanup. Opening and closing change the panel's scale, not its active
 * state.
 */
#include "panels/SettleMentPanel.h"

#include "battle/MonsterManager.h"
#include "battle/WaveDataSettlement.h"
#include "core/GameManager.h"
#include "options/TextLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/timing/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

#include <string>

void SettleMentPanel::Awake()
{
    instance = this;
}

void SettleMentPanel::Start()
{
    containers.clear();
    Hide();
}

void SettleMentPanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

Sequence SettleMentPanel::UpdateWaveDataSettleMentContainers()
{
    co_await WaitForSeconds{1};
    if (!waveDataSettleMentContainerPrefab) {
        LogError("settlement panel has no row template");
        co_return;
    }
    waveDataSettleMentContainerPrefab->gameObject().SetActive(false);
    if (SettleMentRowsView* view = rowsView.get())
        view->Clear();
    // A copy: the rows show the landing as it was when the panel opened.
    const std::vector<WaveDataSettlement> records =
        MonsterManager::instance ? MonsterManager::instance->waveDataSettlementList : std::vector<WaveDataSettlement>{};
    if (Text* title = titleText.get()) {
        if (TextLoader* words = title->GetComponent<TextLoader>()) {
            words->argument = std::to_string(records.size());
            words->GetText();
        }
    }
    Show();
    co_await WaitForSeconds{0.25f};
    // The last record gets no row: with 5 records the title is given 5 and 4 rows follow. Writing
    // the bound as i + 1 also keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        AddRow(records[i], static_cast<int>(i));
        co_await WaitForSeconds{0.25f};
    }
    if (waveDataSettleMentContainerPrefab)
        waveDataSettleMentContainerPrefab->gameObject().SetActive(false);
}

void SettleMentPanel::AddRow(const WaveDataSettlement& record, int index)
{
    // Checked for each row, since the template can go away during the waits between rows.
    WaveDataSettleMentContainer* rowTemplate = waveDataSettleMentContainerPrefab.get();
    if (!rowTemplate)
        return;
    GameObject& original = rowTemplate->gameObject();
    Transform* rows = original.transform().parent();
    GameObject& copy = Instantiate(original, rows);
    copy.SetActive(true);
    // Measured from the template: index 0 lies on it, index 2 lies 180 lower.
    copy.transform().localPosition = original.transform().localPosition + Vector3(0, -rowStep * index, 0);
    copy.transform().localScale = Vector3::zero();
    Tweens::Scale(copy.transform(), 1, 0.15f);
    auto* row = copy.GetComponent<WaveDataSettleMentContainer>();
    containers.emplace_back(row);

    row->diamondFromMineCount = record.diamondFromMine;
    row->goldFromMineCount = record.goldFromMine;
    row->goldFromMonsterCount = record.goldFromMonster;
    row->waveIndex = index + 1;
    int icons = 0;
    for (const MonsterGroup& group : record.monsterLevel.monsterGroups) {
        const GameObject* monster = group.monsterPrefab.get();
        const SpriteRenderer* look = monster ? monster->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
        if (!look)
            continue;
        // The icon count runs on across the groups, so the cap holds for the whole wave: two
        // groups of 100 give 100 and then 60 icons.
        for (int n = 0; n < group.monsterCount && icons < maximumIcons; ++n, ++icons)
            row->AddMonsterSprite(look->sprite);
    }
    row->UpdateTexts();
    row->UpdateMonsterSpriters();
    if (SettleMentRowsView* view = rowsView.get())
        view->Fit(containers);
}

void SettleMentPanel::ShowSettleMent()
{
    StopAllSequences();
    RemoveRows();
    StartSequence(UpdateWaveDataSettleMentContainers());
}

void SettleMentPanel::CloseButton()
{
    StopAllSequences();
    Hide();
    RemoveRows();
    if (GameManager::instance && GameManager::instance->thisGameState == GameState::gameOver)
        onClosedAfterDefeat.Invoke();
}

void SettleMentPanel::Show()
{
    Tweens::Kill(gameObject());
    Tweens::Scale(transform(), 1, 0.25f);
}

void SettleMentPanel::Hide()
{
    // A running opening tween would go on writing the scale and bring the panel back, so it is
    // killed first.
    Tweens::Kill(gameObject());
    transform().localScale = Vector3::zero();
}

void SettleMentPanel::RemoveRows()
{
    for (const auto& row : containers) {
        if (row)
            Destroy(row->gameObject());
    }
    containers.clear();
    if (SettleMentRowsView* view = rowsView.get())
        view->Clear();
}
