/*
 * Looks the name up again at each enable; without a Text component nothing happens.
 */
#include "panels/DialogueNamePlate.h"

#include "panels/DialogueText.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void DialogueNamePlate::OnEnable()
{
    if (Text* label = GetComponent<Text>())
        label->text = DialogueText::Resolve(textKey);
}
