/*
 * Runs a conversation as a small state machine. StartDialoguesWithString picks a group, copies its
 * lines and shows the first; Update then turns each press kept by the tap catcher into
 * DialogueContinue, or into TalkOver once the lines are used up. CharacterTalk swaps the two
 * bubbles, and TypeLine writes the text, both for a new line and for a language change. Bubbles
 * and typing run on tweens in real time, so they also move while game time stands still.
 */
#include "panels/DialoguePanel.h"

#include "core/GameManager.h"
#include "panels/DialogueGroupSO.h"
#include "panels/DialogueSound.h"
#include "panels/DialogueText.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/timing/Sequence.h"
#include "engine/text/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

#include <algorithm>
#include <utility>

void DialoguePanel::Awake()
{
    instance = this;
    for (GameObject* bubble : {assistantDialogueContainer.get(), commanderDialogueContainer.get()}) {
        if (bubble)
            bubble->transform().localScale = Vector3::zero();
    }
    SetTapCatcher(false);
}

void DialoguePanel::OnDestroy()
{
    // A newer panel may have registered itself already; only the current holder clears the
    // pointer.
    if (instance == this)
        instance = nullptr;
}

void DialoguePanel::Update()
{
    DialogueTapCatcher* catcher = tapCatcher.get();
    // TakePress comes before the pressBeforeStart test and runs in every state, so an ignored
    // press is used up here and cannot advance a line in a later frame.
    const bool pressed = catcher && catcher->TakePress() && !pressBeforeStart;
    pressBeforeStart = false;
    if (thisDialogueState != DialogueState::talking || !pressed)
        return;
    if (dialogueIndex < static_cast<int32_t>(currentDialogues.size())) {
        DialogueContinue();
        return;
    }
    thisDialogueState = DialogueState::over;
    TalkOver();
}

void DialoguePanel::StartDialoguesWithString(const std::string& _string)
{
    currentDialogusTheme = _string;
    const auto groups = Resources::LoadAllAssets<DialogueGroupSO>("Dialogues/" + _string);
    if (groups.empty()) {
        LogError("dialogue theme \"" + _string + "\" has no groups; it ends at once");
        EndAtOnce();
        return;
    }
    const DialogueGroupSO& group = *groups[Random::Range(0, static_cast<int>(groups.size()))];
    if (group.dialogues.empty()) {
        LogError("dialogue group \"" + group.name + "\" of theme \"" + _string + "\" has no lines; it ends at once");
        EndAtOnce();
        return;
    }
    currentDialogues = group.dialogues;
    dialogueIndex = 0;
    // The next Update discards one press if the button went down in this frame, otherwise the
    // click that started the theme could skip its first line.
    pressBeforeStart = Input::GetMouseButtonDown(0);
    SetTapCatcher(true);
    DialogueContinue();
    thisDialogueState = DialogueState::talking;
}

void DialoguePanel::StartDialoguesWithString(const std::string& _string, float delayTime)
{
    StartSequence(StartAfter(_string, delayTime));
}

// The theme is taken by value because the coroutine outlives the call; a reference could dangle by
// the time the wait ends.
Sequence DialoguePanel::StartAfter(std::string theme, float delay)
{
    co_await WaitForSeconds{delay};
    StartDialoguesWithString(theme);
}

void DialoguePanel::DialogueContinue()
{
    if (dialogueIndex < 0 || dialogueIndex >= static_cast<int32_t>(currentDialogues.size()))
        return;
    const dialogue line = currentDialogues[dialogueIndex];
    ++dialogueIndex;
    CharacterTalk(line.characterName, line.content);
}

void DialoguePanel::TalkBegin()
{
    thisDialogueState = DialogueState::talking;
    DialogueContinue();
}

void DialoguePanel::CharacterTalk(const std::string& _characterName, const std::string& _dialogueContent)
{
    GameObject* speaker = nullptr;
    GameObject* listener = nullptr;
    if (_characterName == "assistant") {
        speaker = assistantDialogueContainer.get();
        listener = commanderDialogueContainer.get();
    } else if (_characterName == "commander") {
        speaker = commanderDialogueContainer.get();
        listener = assistantDialogueContainer.get();
    }
    // A name other than the two known ones leaves both bubbles as they are, but the sound plays
    // and the line still counts as shown.
    if (speaker) {
        ContainerShowContent(*speaker, _dialogueContent);
        ShowContainer(*speaker);
    }
    if (listener)
        HideContainer(*listener);
    DialogueSound::Play();
}

void DialoguePanel::TalkOver()
{
    for (GameObject* bubble : {assistantDialogueContainer.get(), commanderDialogueContainer.get()}) {
        if (bubble)
            HideContainer(*bubble);
    }
    // The index, the catcher and the bubbles are settled before the end action runs, because the
    // action may start another theme, which sets them anew.
    dialogueIndex = 0;
    SetTapCatcher(false);
    const auto action = themeEndActions.find(currentDialogusTheme);
    if (action == themeEndActions.end() || !action->second)
        return;
    if (currentDialogusTheme == "relic" && GameManager::instance &&
        GameManager::instance->thisGameState == GameState::inSpace)
        return; // the relic choice is lost in space
    action->second();
}

void DialoguePanel::ShowContainer(GameObject& container)
{
    // Without this cancel, a bubble shown again within 0.1 s of being hidden would be switched off
    // by the earlier hide.
    CancelInvoke(HideKey(container));
    Tweens::Kill(container);
    container.SetActive(true);
    Tweens::Scale(container.transform(), 1, bubbleSeconds).SetUpdate(true);
}

void DialoguePanel::HideContainer(GameObject& container)
{
    Tweens::Kill(container);
    Tweens::Scale(container.transform(), 0, bubbleSeconds).SetUpdate(true);
    // The delayed call holds a handle instead of a reference, since the bubble may be destroyed
    // before it runs.
    const Handle<GameObject> bubble(&container);
    Invoke(
        [bubble] {
            if (GameObject* object = bubble.get())
                object->SetActive(false);
        },
        bubbleSeconds, HideKey(container));
}

void DialoguePanel::ContainerShowContent(GameObject& container, const std::string& content)
{
    // The search includes inactive objects: CharacterTalk fills the bubble before ShowContainer
    // activates it.
    Text* text = container.GetComponentInChildren<Text>(true);
    if (!text)
        return;
    lineText = text;
    lineContent = content;
    lineShownAt = Time::unscaledTime();
    TypeLine(0);
}

void DialoguePanel::RelabelLine()
{
    // A language change 0.25 s into a line gives 0.25, so the new text starts a quarter typed and
    // needs 0.75 s more. After 1 s the share stays at 1 and the whole text stands at once.
    // lineShownAt is left alone, so a second change still counts from the line's first showing.
    const double typed = (Time::unscaledTime() - lineShownAt) / typewriterSeconds;
    TypeLine(static_cast<float>(std::clamp(typed, 0.0, 1.0)));
}

void DialoguePanel::TypeLine(float typedShare)
{
    Text* text = lineText.get();
    if (!text)
        return;
    // Stops the typewriter still running on this text, which would otherwise go on writing the old
    // line over the new one.
    Tweens::Kill(text->gameObject());
    Tweens::Typewriter(*text, DialogueText::Resolve(lineContent), typewriterSeconds * (1 - typedShare), typedShare)
        .SetUpdate(true);
}

void DialoguePanel::SetThemeEndAction(const std::string& theme, std::function<void()> action)
{
    // One action per theme: registering again replaces the earlier one, and an empty function
    // leaves the theme without an action.
    themeEndActions[theme] = std::move(action);
}

GameObject* DialoguePanel::SpawnOnCanvas(const std::string& path)
{
    const GameObject* original = Resources::LoadTemplate(path);
    if (!original)
        return nullptr;
    GameObject& copy = Instantiate(*original, transform().parent());
    copy.transform().localPosition = Vector3::zero();
    return &copy;
}

// Goes through TalkOver like a normal ending, so whatever waits on the theme's end action still
// happens.
void DialoguePanel::EndAtOnce()
{
    currentDialogues.clear();
    dialogueIndex = 0;
    thisDialogueState = DialogueState::over;
    TalkOver();
}

void DialoguePanel::SetTapCatcher(bool on)
{
    if (DialogueTapCatcher* catcher = tapCatcher.get())
        catcher->gameObject().SetActive(on);
}

std::string DialoguePanel::HideKey(const GameObject& container)
{
    // The key is built from the object's name, so the two bubbles need different names; otherwise
    // showing one would cancel the pending hide of the other.
    return "hide " + container.name;
}
