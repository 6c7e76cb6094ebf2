/*
 * Offers erase or cancel, and either choice destroys the panel. Erasing resets the diamonds,
 * history and options first and reloads the scene last, so that the new scene starts from the
 * reset data.
 */
#include "panels/EmptyDataPanel.h"

#include "panels/MainCanvasButtons.h"

#include "core/GameManager.h"
#include "economy/CoinsManager.h"
#include "options/OptionsManager.h"
#include "persistence/HistoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void EmptyDataPanel::Awake()
{
    BindClick(emptyDataButton.get(), *this, [](EmptyDataPanel& panel) { panel.EmptyDataButtonClick(); });
    BindClick(cancelButton.get(), *this, [](EmptyDataPanel& panel) { panel.CancelDataButtonClick(); });
}

void EmptyDataPanel::EmptyDataButtonClick()
{
    // Without a coins manager the history and options are still reset.
    if (CoinsManager::instance)
        CoinsManager::instance->ResetButtonClick();
    HistoryManager::ResetData();
    OptionsManager::ResetData();
    Destroy(gameObject());
    if (GameManager::instance)
        GameManager::instance->ReloadScene();
}

void EmptyDataPanel::CancelDataButtonClick()
{
    Destroy(gameObject());
}
