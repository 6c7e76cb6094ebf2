/*
 * Shows and hides the options board and handles the window settings on it. The transform's scale
 * is the only record of whether the panel is open: ShowPanel and optionCloseButtonClick set it,
 * isShown reads it, and Update uses that to decide what Escape does. The button handlers change
 * WindowSettings, save, and then redraw the labels from it, so the panel holds no copy of its own.
 */
#include "options/OptionPanel.h"

#include "options/LanguageManager.h"
#include "engine/app/WindowSettings.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Transform.h"

void OptionPanel::Awake()
{
    instance = this;
    optionCloseButtonClick();
}

void OptionPanel::Start()
{
    if (Toggle* toggle = pauseWhenAwayToggle.get())
        toggle->SetIsOn(WindowSettings::Current().pauseWhenAway, false);
    ShowLowPower();
}

void OptionPanel::FrameCapButtonClick()
{
    // A reference, so the change reaches the shared settings that SaveCurrent writes and
    // ShowLowPower reads again.
    WindowSettings& settings = WindowSettings::Current();
    settings.frameCap = WindowSettings::NextFrameCap(settings.frameCap);
    WindowSettings::SaveCurrent();
    ShowLowPower();
}

void OptionPanel::RenderScaleButtonClick()
{
    WindowSettings& settings = WindowSettings::Current();
    settings.renderScale = WindowSettings::NextRenderScale(settings.renderScale);
    WindowSettings::SaveCurrent();
    ShowLowPower();
}

void OptionPanel::ShowLowPower()
{
    const WindowSettings& settings = WindowSettings::Current();
    // A cap above 0 is shown as a number, such as "60 FPS"; 0 or less shows the table's text
    // instead.
    if (Text* cap = frameCapText.get())
        cap->text = settings.frameCap > 0 ? std::to_string(settings.frameCap) + " FPS"
                                          : LanguageManager::GetTextOrEmpty("options_frameCapDisplay");
    if (Text* scale = renderScaleText.get())
        scale->text = LanguageManager::GetTextOrEmpty("options_renderScale") + " " + std::to_string(settings.renderScale) + " %";
}

void OptionPanel::PauseWhenAwayToggleClick(bool isOn)
{
    WindowSettings::Current().pauseWhenAway = isOn;
    WindowSettings::SaveCurrent();
}

void OptionPanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void OptionPanel::ShowPanel()
{
    transform().localScale = Vector3::one();
    ShowLayer(true);
    // Every opening goes back to the options page, whichever page was showing at the close.
    ShowAccessPage(false);
}

void OptionPanel::ShowAccessPage(bool shown)
{
    if (GameObject* board = optionsBoard.get())
        board->SetActive(!shown);
    if (GameObject* board = accessBoard.get())
        board->SetActive(shown);
}

void OptionPanel::optionCloseButtonClick()
{
    transform().localScale = Vector3::zero();
    ShowLayer(false);
}

void OptionPanel::ShowLayer(bool shown)
{
    // The canvas is optional; without one, the scale alone hides the panel.
    if (Canvas* layer = GetComponent<Canvas>())
        layer->SetEnabled(shown);
}

bool OptionPanel::isShown() const
{
    return transform().localScale.x > 0;
}

void OptionPanel::Update()
{
    // The labels are refreshed first because the key test below ends the method on frames without
    // Escape.
    if (isShown())
        ShowLowPower();
    if (!Input::GetKeyDown(KeyCode::Escape))
        return;
    if (isShown())
        optionCloseButtonClick();
    else
        ShowPanel();
}
