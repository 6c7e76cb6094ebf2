#include "panels/EmptyDataPanel.h"

#include "core/GameManager.h"
#include "economy/CoinsManager.h"
#include "options/OptionsManager.h"
#include "persistence/HistoryManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void EmptyDataPanel::Awake()
{
    const Handle<EmptyDataPanel> self = this;
    if (emptyDataButton)
        emptyDataButton->onClick.AddListener([self] {
            if (self)
                self->EmptyDataButtonClick();
        });
    if (cancelButton)
        cancelButton->onClick.AddListener([self] {
            if (self)
                self->CancelDataButtonClick();
        });
}

void EmptyDataPanel::EmptyDataButtonClick()
{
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
