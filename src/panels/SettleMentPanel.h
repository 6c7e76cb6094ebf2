#pragma once

#include "panels/SettleMentRowsView.h"
#include "panels/WaveDataSettleMentContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/text/Text.h"

#include <vector>

class Sequence;
struct WaveDataSettlement;

// The settlement at the end of a landing, by launch or by defeat: one row per completed wave,
// read from the wave director's income records, appearing one after another.
class SettleMentPanel : public ComponentOf<SettleMentPanel> {
public:
    static inline SettleMentPanel* instance = nullptr;

    // Rows stand this far apart, downwards from the row template.
    static constexpr float rowStep = 90;
    // Icons of one wave beyond this many are not drawn (a line of them that long is a blur).
    static constexpr int maximumIcons = 160;

    // The row template, an inactive child of the panel, copied for each row.
    Handle<WaveDataSettleMentContainer> waveDataSettleMentContainerPrefab;
    std::vector<Handle<WaveDataSettleMentContainer>> containers;
    // The title names the wave the landing reached in the language's words of titleKey (its
    // text loader fills in the number), so a language change rewords it.
    Handle<Text> titleText;
    static constexpr const char* titleKey = "settlement_title";
    // The window of the rows (the row template's parent): a long list shrinks, then scrolls.
    Handle<SettleMentRowsView> rowsView;
    // Runs when the player closes the panel after a defeat (the game-over panel opens).
    Event<> onClosedAfterDefeat;

    void Awake() override;
    // Starts with no rows, closed.
    void Start() override;
    void OnDestroy() override;

    // Waits 1 s, opens the panel with its title and adds the rows of the landing, 0.25 s apart.
    Sequence UpdateWaveDataSettleMentContainers();
    // Starts the filling anew: a filling still running and its rows are dropped first.
    void ShowSettleMent();
    // Closes the panel, stops a filling that has not finished and removes the rows; after a
    // defeat the game-over panel follows.
    void CloseButton();
    void Show();
    void Hide();

private:
    void AddRow(const WaveDataSettlement& record, int index);
    void RemoveRows();
};
