/*
 * Looks up textKey's text, puts the argument in and writes it to the labels in its tree, once at
 * Start and again through RefreshAll.
 */
#include "options/TextLoader.h"

#include "options/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"

void TextLoader::GetText()
{
    std::string text = LanguageManager::GetTextOrEmpty(textKey);
    // Only the first "{0}" is replaced: "Wave {0}" with argument "5" gives "Wave 5".
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, argument);
    if (TextMesh* mesh = gameObject().GetComponentInChildren<TextMesh>(true))
        mesh->text = text;
    if (Text* label = gameObject().GetComponentInChildren<Text>(true))
        label->text = text;
}

void TextLoader::RefreshAll(const Scene& scene)
{
    for (TextLoader* loader : scene.FindObjectsOfType<TextLoader>(true))
        loader->GetText();
}

void TextLoader::Start()
{
    GetText();
}
