#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

#include <cstdint>

// The choice of the game mode after the opening: normal, or pickDiamond once a play-through has
// been completed. Created from its template and destroyed when a mode is chosen.
class GameModeChoosePanel : public ComponentOf<GameModeChoosePanel> {
public:
    static constexpr const char* templatePath = "Prefab/UI/GameModeChoosePanel";

    Handle<Image> normalModeButton;
    Handle<Image> pickDiamondButton;
    Handle<Image> pickDiamondModeIcon;
    Handle<Text> pickedDiamondModeUnlockedText;
    Color softRedColor;
    Color softDarkColor;

    // Binds the two mode buttons.
    void Awake() override;
    void Start() override;
    // Marks the second mode as open (red, clickable) or locked (dark, unlock text shown).
    void LoadDisplay();
    // 0: normal, 1: pickDiamond. Stores and saves the mode, then the panel goes and the main
    // canvas tells that a mode has been chosen.
    void GameModeChooseButtonClick(int32_t index);
};
