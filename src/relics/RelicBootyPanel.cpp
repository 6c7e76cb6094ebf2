/*
 * Runs one relic choice from the opening animation to the panel's removal. Start launches Opening,
 * which waits and then deals; a press on a card, or on the close button when nothing was dealt,
 * sets choiceMade, slides the panel away and unpauses the game. dealtOnce and choiceMade decide
 * which presses still count. A redraw throws the cards away and goes through the same dealing code
 * again.
 */
#include "relics/RelicBootyPanel.h"

#include "core/DataManager.h"
#include "core/GameSpeedManager.h"
#include "options/ADCanvas.h"
#include "options/AudioManager.h"
#include "options/LanguageManager.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "relics/RelicDataSO.h"
#include "relics/RelicManager.h"

#include <string>

namespace {

constexpr float growSeconds = 0.25f;
constexpr float dealDelaySeconds = 0.5f;
constexpr float leaveSeconds = 0.5f;
// Local y at the end of the slide; Awake places the panel at y 0, so it travels 2000 units down.
constexpr float leaveDepth = -2000;

void BindButton(const Handle<GameObject>& object, RelicBootyPanel& panel, void (RelicBootyPanel::*press)())
{
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button)
        return;
    // The listener keeps a handle instead of the raw panel pointer, so a press that comes after
    // the panel is gone finds null and does nothing.
    const Handle<RelicBootyPanel> self = &panel;
    button->onClick.AddListener([self, press] {
        if (RelicBootyPanel* alive = self.get())
            (alive->*press)();
    });
}

void Show(const Handle<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void RelicBootyPanel::Awake()
{
    transform().localPosition = Vector3::zero();
    transform().localScale = Vector3::zero();
    Tweens::Scale(transform(), 1, growSeconds).SetUpdate(true);
    BindButton(refreshButton, *this, &RelicBootyPanel::RefreshButton);
    BindButton(closeButton, *this, &RelicBootyPanel::CloseButton);
    Show(closeButton, false);
}

void RelicBootyPanel::Start()
{
    AudioManager::PlayClip("relicShow");
    StartSequence(Opening());
}

Sequence RelicBootyPanel::Opening()
{
    if (Text* talk = talkContentText.get())
        talk->text.clear();
    if (bootyPanel) {
        bootyPanel->transform().localScale = Vector3::zero();
        Tweens::Scale(bootyPanel->transform(), 1, growSeconds).SetUpdate(true);
    }
    if (relicBootyContainerPrefab)
        relicBootyContainerPrefab->gameObject().SetActive(false);
    // The template card is hidden before this wait, so the row stays empty until the deal.
    co_await WaitForSecondsRealtime{dealDelaySeconds};
    SpawnRelicBootyContainers();
}

// Filters in a fixed order: unknown names go first, so a test flag on such an asset does not
// count, then the test selection applies, then the supply box limit. The result can be empty, for
// example when the only test relic is "supplyBox" and five are held; the dealing code handles that
// case.
std::vector<std::shared_ptr<RelicDataSO>> RelicBootyPanel::Candidates()
{
    std::vector<std::shared_ptr<RelicDataSO>> known;
    bool anyInTest = false;
    for (auto& relic : Resources::LoadAllAssets<RelicDataSO>("RelicSOs")) {
        if (!RelicManager::IsRelicName(relic->relicName)) {
            LogError("RelicBootyPanel: the relic asset \"" + relic->name + "\" names no relic (\"" +
                     relic->relicName + "\"); it is not dealt");
            continue;
        }
        // A missing picture is only logged; the relic stays in the deal.
        if (!relic->relicSprite || relic->relicSprite->placeholder)
            LogError("RelicBootyPanel: the relic asset \"" + relic->name + "\" has no picture");
        // Read the flag before the next line moves the pointer out of `relic`.
        anyInTest = anyInTest || relic->inTest;
        known.push_back(std::move(relic));
    }
    if (anyInTest)
        std::erase_if(known, [](const auto& relic) { return !relic->inTest; });
    // Five supply boxes bring a relic every third wave; a sixth would stop the offers for good.
    if (RelicManager::Held().supplyBoxCount >= RelicManager::maxSupplyBoxCount)
        std::erase_if(known, [](const auto& relic) { return relic->relicName == "supplyBox"; });
    return known;
}

int RelicBootyPanel::CardCount()
{
    const float wanted = DataManager::getCurrentValueByString("baseRelicChooseCount");
    // The cast drops the fraction, so 3.7 deals 3 cards. A value below 1 deals none, which leads
    // to the close button.
    if (wanted <= maxCards)
        return static_cast<int>(wanted);
    LogInfo("RelicBootyPanel: " + std::to_string(static_cast<int64_t>(wanted)) + " relic cards asked for; the panel deals " +
            std::to_string(maxCards));
    return maxCards;
}

void RelicBootyPanel::SpawnRelicBootyContainers()
{
    relicBootyContainerList.clear();
    RelicBootyContainer* prefab = relicBootyContainerPrefab.get();
    const auto candidates = Candidates();
    const int count = CardCount();
    if (prefab && !candidates.empty()) {
        GameObject& card = prefab->gameObject();
        // The template is switched on only while it is being copied, and hidden again after the
        // loop.
        card.SetActive(true);
        Transform* row = card.transform().parent() ? card.transform().parent() : &transform();
        for (int i = 0; i < count; ++i) {
            GameObject& copy = Instantiate(card, row);
            auto* container = copy.GetComponent<RelicBootyContainer>();
            relicBootyContainerList.emplace_back(container);
            // Centres the row on x 0: with 3 cards the places are -250, 0 and 250, with 4 they are
            // -375, -125, 125 and 375.
            copy.transform().localPosition = {cardSpacing / 2 - cardSpacing / 2 * count + cardSpacing * i, 0, 0};
            // Each card draws on its own from the full list, so one deal can show the same relic
            // twice.
            container->GetData(*candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
            copy.transform().localScale = Vector3::zero();
            Tweens::Scale(copy.transform(), 1, growSeconds).SetUpdate(true);
        }
        card.SetActive(false);
    }
    dealtOnce = true;
    if (!relicBootyContainerList.empty())
        return;
    LogError(candidates.empty() ? "RelicBootyPanel: no relic to offer" : "RelicBootyPanel: no card to deal");
    if (Text* talk = talkContentText.get())
        talk->text = LanguageManager::GetTextOrEmpty("relic_noRelic");
    Show(refreshButton, false);
    Show(closeButton, true);
}

void RelicBootyPanel::ChooseRelic(RelicBootyContainer& relicBootyContainer)
{
    if (choiceMade)
        return;
    // Set before anything else, because the panel stays around while it slides out and further
    // presses must not give a second relic.
    choiceMade = true;
    AudioManager::PlayClip("relicChosen");
    // Leave only schedules the removal, 0.5 s ahead, so the card can still be read below for its
    // name.
    Leave();
    if (RelicManager::instance)
        RelicManager::instance->GetRelic(relicBootyContainer.relicName);
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->GameUnPause();
}

void RelicBootyPanel::RefreshButton()
{
    // The button's own active state is the once-per-panel mark: the first redraw hides it, and so
    // does a deal without cards.
    if (!dealtOnce || choiceMade || !refreshButton || !refreshButton->activeSelf())
        return;
    refreshButton->SetActive(false);
    for (auto& card : relicBootyContainerList) {
        if (card)
            Destroy(card->gameObject());
    }
    relicBootyContainerList.clear();
    SpawnRelicBootyContainers();
    ADCanvas::RequestFullScreenAD("relicRedraw");
}

void RelicBootyPanel::CloseButton()
{
    if (choiceMade)
        return;
    choiceMade = true;
    Leave();
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->GameUnPause();
}

void RelicBootyPanel::Leave()
{
    Tweens::LocalMoveY(transform(), leaveDepth, leaveSeconds).SetUpdate(true);
    Destroy(gameObject(), leaveSeconds);
}

void RelicBootyPanel::CloseAll()
{
    for (RelicBootyPanel* panel : FindObjectsOfType<RelicBootyPanel>(true)) {
        // Marking the choice as made blocks a press on a panel that is already due for removal.
        panel->choiceMade = true;
        Destroy(panel->gameObject());
    }
}
