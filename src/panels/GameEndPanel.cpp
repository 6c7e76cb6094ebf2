/*
 * Leads the end of the game through stages held in thisGameEndState. FadeIn colours the backdrop,
 * then the texts, and opens the Settlement stage; one press there slides the summary away and the
 * buttons in. The buttons quit or ask for the erase confirmation.
 */
#include "panels/GameEndPanel.h"

#include "options/BGMPlayer.h"
#include "panels/EmptyDataPanel.h"
#include "panels/MainCanvasButtons.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/timing/Sequence.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/UiEvents.h"
#include "space/SpaceRoot.h"

void GameEndPanel::Awake()
{
    bgImage = gameObject().GetComponentInChildren<Image>(true);
    texts.clear();
    if (settleMentPanel) {
        std::vector<Text*> found;
        settleMentPanel->GetComponentsInChildren(found, true);
        for (Text* text : found)
            texts.emplace_back(text);
    }
    // Everything starts with alpha 0, so FadeIn has something to fade from. Inactive texts are
    // collected too.
    const Color clear(0, 0, 0, 0);
    if (bgImage)
        bgImage->color = clear;
    for (const Handle<Text>& text : texts)
        if (text)
            text->color = clear;
    BindClick(newRoundButton.get(), *this, [](GameEndPanel& panel) { panel.NewRoundButtonClick(); });
    BindClick(quitButton.get(), *this, [](GameEndPanel& panel) { panel.QuitButtonClick(); });
}

void GameEndPanel::Start()
{
    if (BGMPlayer::instance)
        BGMPlayer::instance->PlayEndTheme();
    StartSequence(FadeIn());
}

Sequence GameEndPanel::FadeIn()
{
    if (bgImage)
        Tweens::Color(*bgImage, deepBlueColor, fadeSeconds);
    co_await WaitForSeconds{fadeSeconds};
    for (const Handle<Text>& text : texts)
        if (text)
            Tweens::Color(*text, Color::White(), textSeconds);
    // The space scene goes only after the backdrop's fade time has passed, so its removal happens
    // behind the backdrop.
    if (SpaceRoot::instance)
        SpaceRoot::instance->FadeOutAndDestroy();
    // Set as the text fade begins, not when it ends, so a press during that fade already moves on.
    thisGameEndState = GameEndStateEnum::Settlement;
}

void GameEndPanel::Update()
{
    if (thisGameEndState != GameEndStateEnum::Settlement || !Input::GetMouseButtonDown(0))
        return;
    // A press on a layer over the panel (the options button, the options) is that layer's alone.
    const GameObject* hit = UiEvents::Raycast(scene(), Input::mousePosition());
    // The topmost object under the pointer must belong to this panel's tree; a press that hits
    // nothing is ignored as well.
    if (!hit || !hit->transform().IsChildOf(transform()))
        return;
    // Leaving Settlement first makes the slides start once, however often the player presses.
    thisGameEndState = GameEndStateEnum::Buttons;
    if (settleMentPanel)
        Tweens::LocalMoveY(settleMentPanel->transform(), summaryGoneY, slideSeconds);
    if (buttonsPanel)
        Tweens::LocalMoveY(buttonsPanel->transform(), 0, slideSeconds);
}

void GameEndPanel::NewRoundButtonClick()
{
    const GameObject* confirm = Resources::LoadTemplate(EmptyDataPanel::templatePath);
    if (!confirm)
        return;
    // The confirmation becomes a sibling of this panel, not a child, so Update does not take
    // presses on it for its own. Nothing is erased until its button is clicked.
    Transform* parent = transform().parent();
    GameObject& panel = Instantiate(*confirm, parent);
    panel.transform().localPosition = Vector3::zero();
}

void GameEndPanel::QuitButtonClick()
{
    Application::Quit();
}
