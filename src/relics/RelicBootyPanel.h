#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"
#include "engine/text/Text.h"
#include "relics/RelicBootyContainer.h"

#include <memory>
#include <vector>

class RelicDataSO;

// The relic choice: opens with a talk box, deals a row of cards drawn at random from the relic
// data assets, gives the relic of the card pressed and slides away. Once per panel the cards can
// be redrawn for an advert. Its animations and its one wait run on real time. One panel gives
// at most one relic; with nothing to deal it says so and offers a close button instead.
class RelicBootyPanel : public ComponentOf<RelicBootyPanel> {
public:
    static constexpr const char* templatePath = "Prefab/UI/RelicBootyPanel_prefab";
    static constexpr float cardSpacing = 250;
    // The most cards the panel's row shows; a higher "baseRelicChooseCount" deals this many.
    static constexpr int maxCards = 6;

    Handle<RelicBootyContainer> relicBootyContainerPrefab;
    std::vector<Handle<RelicBootyContainer>> relicBootyContainerList;
    // Authored; the row uses cardSpacing.
    float relicDistance = 250;
    Handle<Text> talkContentText;
    Handle<GameObject> talkBoxRoot;
    Handle<GameObject> bootyPanel;
    Handle<GameObject> refreshButton;
    // Shown only when no card could be dealt.
    Handle<GameObject> closeButton;

    // Grows in and stands at the canvas centre.
    void Awake() override;
    // The opening sequence; the cards come 0.5 s (real time) after it starts.
    void Start() override;

    void SpawnRelicBootyContainers();
    // Picks the card's relic, once per panel; the panel slides down and goes.
    void ChooseRelic(RelicBootyContainer& relicBootyContainer);
    // The redraw button: once per panel, and only once the cards are dealt.
    void RefreshButton();
    // The close button of a panel with nothing to give.
    void CloseButton();
    // Removes every open choice panel without a pick (the landing is over).
    static void CloseAll();

    bool dealt() const { return dealtOnce; }
    bool chosen() const { return choiceMade; }

private:
    Sequence Opening();
    // The assets a card may show: the test selection if any, without unknown relics.
    static std::vector<std::shared_ptr<RelicDataSO>> Candidates();
    // The cards to deal: "baseRelicChooseCount", at most maxCards.
    static int CardCount();
    void Leave();

    bool dealtOnce = false;
    bool choiceMade = false;
};
