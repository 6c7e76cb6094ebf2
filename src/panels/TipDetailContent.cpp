/*
 * Puts the tip that fits the platform into the label found among its children. Both variants end
 * in ShowText, which hands a text key to the label's loader instead of writing the words itself.
 */
#include "panels/TipDetailContent.h"

#include "options/TextLoader.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"

void TipDetailContent::Awake()
{
    tipText = gameObject().GetComponentInChildren<Text>(true);
}

void TipDetailContent::ShowOnMobile()
{
    ShowText(tipOnMobile);
}

void TipDetailContent::ShowOnPC()
{
    ShowText(tipOnPC);
}

void TipDetailContent::ShowForPlatform()
{
    if (Application::platformIsAndroid())
        ShowOnMobile();
    else
        ShowOnPC();
}

void TipDetailContent::ShowText(const std::string& textKey)
{
    Text* text = tipText.get();
    if (!text)
        return;
    // The label keeps its key, so a language change while the tip is up rewords it too.
    TextLoader* loader = text->gameObject().GetComponent<TextLoader>();
    // A label without a loader gets one here, and later calls reuse it.
    if (!loader)
        loader = &text->gameObject().AddComponent<TextLoader>();
    loader->textKey = textKey;
    loader->GetText();
}
