#include "options/OptionPanel.h"

#include "engine/app/WindowSettings.h"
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
    if (Canvas* layer = GetComponent<Canvas>())
        layer->SetEnabled(shown);
}

bool OptionPanel::isShown() const
{
    return transform().localScale.x > 0;
}

void OptionPanel::Update()
{
    if (!Input::GetKeyDown(KeyCode::Escape))
        return;
    if (isShown())
        optionCloseButtonClick();
    else
        ShowPanel();
}
