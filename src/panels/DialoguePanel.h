#pragma once

#include "panels/Dialogue.h"
#include "panels/DialogueState.h"
#include "panels/DialogueTapCatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class Sequence;
class Text;

// Plays the conversations between the commander and the assistant at the game's key moments.
// A theme ("gameOpen", "safeBack", "relic", "lose", "gameEnd") plays one of its authored groups,
// line by line in the speakers' bubbles; every press on the dialogue shows the next line, and the
// press after the last one ends the theme and runs the theme's end action.
//
// While a dialogue talks, a full-screen tap catcher lies over the interface, so the press that
// advances it never reaches a button or the world underneath. Only a press that reaches the
// catcher counts: one on a panel drawn over the dialogue (the options, a confirmation) belongs
// to that panel.
class DialoguePanel : public ComponentOf<DialoguePanel> {
public:
    static inline DialoguePanel* instance = nullptr;

    static constexpr float typewriterSeconds = 1;
    static constexpr float bubbleSeconds = 0.1f;

    // The two speech bubbles; the first text inside each shows the line.
    Handle<GameObject> assistantDialogueContainer;
    Handle<GameObject> commanderDialogueContainer;
    // Takes every press on the dialogue while it talks; hidden otherwise.
    Handle<DialogueTapCatcher> tapCatcher;

    DialogueState thisDialogueState = DialogueState::empty;
    std::vector<dialogue> currentDialogues;
    // The index of the next line to show.
    int32_t dialogueIndex = 0;
    std::string currentDialogusTheme = "null";

    // Registers and shrinks both bubbles to nothing.
    void Awake() override;
    void OnDestroy() override;
    // Advances the dialogue on a press of the primary pointer button that reached its catcher.
    void Update() override;

    // Plays the theme now; a dialogue still talking is replaced. A theme without groups, or a
    // chosen group without lines, is logged and ends at once with its end action.
    void StartDialoguesWithString(const std::string& _string);
    // The same after `delayTime` seconds of game time.
    void StartDialoguesWithString(const std::string& _string, float delayTime);
    // Shows the line at dialogueIndex and moves on to the next one.
    void DialogueContinue();
    void TalkBegin();
    // Shows the content in the speaker's bubble and hides the other one; plays the line sound.
    void CharacterTalk(const std::string& _characterName, const std::string& _dialogueContent);
    // Hides both bubbles and runs the end action of the theme.
    void TalkOver();

    // Pops the bubble up on real time; cancels a deactivation still pending from a hide.
    void ShowContainer(GameObject& container);
    // Shrinks the bubble on real time and deactivates it 0.1 s of game time later.
    void HideContainer(GameObject& container);
    // Types the content into the bubble's first text over 1 s of real time.
    void ContainerShowContent(GameObject& container, const std::string& content);
    // Puts the line last shown into the current language at once, as far typed as it was.
    void RelabelLine();

    // What the end of `theme` sets off (the part that owns the next step registers it). The end
    // of "relic" runs its action only away from space.
    void SetThemeEndAction(const std::string& theme, std::function<void()> action);
    // A copy of the template at `path` on the dialogue panel's canvas at local (0, 0, 0), for
    // the panels that end actions open; null when the template does not exist.
    GameObject* SpawnOnCanvas(const std::string& path);

private:
    Sequence StartAfter(std::string theme, float delay);
    // Ends a theme that has nothing to show.
    void EndAtOnce();
    void SetTapCatcher(bool on);
    // Types the line last shown in the current language, from `typedShare` of it on.
    void TypeLine(float typedShare);
    static std::string HideKey(const GameObject& container);

    std::unordered_map<std::string, std::function<void()>> themeEndActions;
    // A press already down when a theme starts came before its first line was there to read.
    bool pressBeforeStart = false;
    // The line last shown: where, what, and since when (real time).
    Handle<Text> lineText;
    std::string lineContent;
    double lineShownAt = 0;
};
