#pragma once

#include "engine/ui/Button.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

#include <cstdint>
#include <vector>

class Sequence;

enum class GameEndStateEnum : int32_t {
    Idle = 0,
    Settlement = 1,
    Buttons = 2,
};

// The end of a play-through, after the mother ship has set sail: the screen fades to deep blue,
// a closing summary appears, a press slides it away and brings in the buttons (a new
// play-through, or quit). Created from its template.
class GameEndPanel : public ComponentOf<GameEndPanel> {
public:
    static constexpr const char* templatePath = "Prefab/UI/GameEndPanel";
    static constexpr float fadeSeconds = 2;
    static constexpr float textSeconds = 1;
    static constexpr float slideSeconds = 1;
    static constexpr float summaryGoneY = 2000;

    Handle<Image> bgImage;
    std::vector<Handle<Text>> texts;
    GameEndStateEnum thisGameEndState = GameEndStateEnum::Idle;
    Handle<GameObject> settleMentPanel;
    Handle<GameObject> buttonsPanel;
    Color deepBlueColor;
    Handle<Button> newRoundButton;
    Handle<Button> quitButton;

    // Takes the background and the summary's texts and makes them all transparent; binds the
    // buttons.
    void Awake() override;
    void Start() override;
    // After the summary has appeared, the first press on the panel brings in the buttons.
    void Update() override;

    // Opens the confirmation for erasing all progress.
    void NewRoundButtonClick();
    void QuitButtonClick();

private:
    Sequence FadeIn();
};
