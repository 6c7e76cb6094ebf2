/*
 * Opens and closes a number field on Return and hands the typed amount to CoinsManager. Update
 * toggles between Open and Close, LateUpdate gives a newly opened field its focus, and Close reads
 * the text before clearing it.
 */
#include "panels/DataTestPanel.h"

#include "economy/CoinsManager.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cstdint>

void DataTestPanel::Awake()
{
    // Hidden by scale, not deactivated, so that Update keeps running and can hear the Return that
    // opens it.
    transform().localScale = Vector3::zero();
    show = false;
    if (inputField)
        inputField->gameObject().SetActive(false);
}

void DataTestPanel::Update()
{
    if (!Application::developerMode() || !Input::GetKeyDown(KeyCode::Return))
        return;
    if (show)
        Close();
    else
        Open();
    show = !show;
}

void DataTestPanel::LateUpdate()
{
    // Focused only after this frame's steps, so the Return that opened the field does not also
    // end its editing.
    if (focusPending && inputField) {
        inputField->OnPointerClick();
        focusPending = false;
    }
}

void DataTestPanel::Open()
{
    transform().localScale = Vector3::one();
    if (!inputField)
        return;
    inputField->gameObject().SetActive(true);
    focusPending = true;
}

void DataTestPanel::Close()
{
    transform().localScale = Vector3::zero();
    // Drops a focus still waiting, so LateUpdate does not click a field that has just been hidden.
    focusPending = false;
    if (!inputField)
        return;
    const std::string typed = inputField->text;
    LogInfo("developer input: " + typed);
    inputField->gameObject().SetActive(false);
    inputField->text.clear();
    if (const std::optional<int32_t> amount = ParseAmount(typed); amount && CoinsManager::instance)
        CoinsManager::instance->AddTestDiamondPermanent(*amount);
}

std::optional<int32_t> DataTestPanel::ParseAmount(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // A sign, space or point refuses the whole text without a log: "-5" adds nothing, while "007"
    // passes and gives 7.
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With digits only, what fails here is size: 2147483647 is accepted, 2147483648 is logged and
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        LogError("developer input " + text + " is beyond the largest diamond count " + std::to_string(INT32_MAX) +
                 ": nothing added");
        return std::nullopt;
    }
    return value;
}
