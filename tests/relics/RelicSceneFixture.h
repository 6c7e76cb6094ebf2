#pragma once

#include "../panels/PanelSceneFixture.h"
#include "panels/MainCanvas.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicManager.h"

#include <vector>

// The real "Main" scene with a landing under way and the relic inventory at hand.
class RelicSceneFixture : public PanelSceneFixture {
protected:
    static RelicManager& Relics() { return *RelicManager::instance; }

    static void Pick(const char* relicName, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Relics().GetRelic(relicName);
    }

    static std::vector<int32_t> Counts()
    {
        std::vector<int32_t> counts;
        for (auto name : RelicManager::relicNames)
            counts.push_back(Relics().CountOf(name));
        return counts;
    }

    static RelicBootyPanel* OpenPanel()
    {
        GameObject* panel = MainCanvas::SpawnRelicBooty();
        return panel ? panel->GetComponent<RelicBootyPanel>() : nullptr;
    }

    // Opens a choice panel and waits (real time) until its cards are dealt.
    RelicBootyPanel& OpenDealtPanel()
    {
        RelicBootyPanel* panel = OpenPanel();
        EXPECT_NE(panel, nullptr);
        Frames(0.8f);
        EXPECT_TRUE(panel->dealt());
        return *panel;
    }
};
