/*
 * Polls the save state on each update and rewrites the notice only when the reason or the language
 * differs from what was last shown.
 */
#include "panels/SaveNoticePanel.h"

#include "options/LanguageManager.h"
#include "persistence/SaveSystem.h"
#include "engine/text/Text.h"

void SaveNoticePanel::Update()
{
    std::string reason = SaveSystem::WhyNotSaved();
    // The language counts too, because an unchanged reason still needs new words after a switch.
    if (reason == shownReason && LanguageManager::currentLanguage == shownLanguage)
        return;
    shownReason = std::move(reason);
    shownLanguage = LanguageManager::currentLanguage;
    if (GameObject* shown = card.get())
        shown->SetActive(!shownReason.empty());
    if (Text* text = noticeText.get())
        text->text = shownReason.empty() ? std::string() : LanguageManager::GetTextOrEmpty("save_failed") + " " + shownReason;
}
