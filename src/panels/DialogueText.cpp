/*
 * Treats content as a text key first and as literal text second.
 */
#include "panels/DialogueText.h"

#include "options/LanguageManager.h"

std::string DialogueText::Resolve(const std::string& content)
{
    return LanguageManager::GetText(content).value_or(content);
}
