#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The number of completed play-throughs (a count, in spite of its name). It survives the reset of
// all progress and opens the pickDiamond mode once it is above 0.
class GamePlaythroughManager : public ComponentOf<GamePlaythroughManager> {
public:
    static inline GamePlaythroughManager* instance = nullptr;

    static inline int32_t playThroughTime = 0;

    // Reads "gamePlaythrough.fun"; 0 when the file is missing or holds another record.
    static void LoadData();
    static void SaveData();
    // One more completed play-through, saved at once.
    static void AddGamePlayThroughTime();
    static void ResetData();

    // Registers as instance.
    void Awake() override;
    // Loads the count when the object first becomes active. "baseSetSail" saved as bought means
    // a completed play-through: if the game stopped before its count was saved, it is counted
    // now, so the count is at least 1.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;
};
