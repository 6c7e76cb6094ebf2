#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

class Text;

// The lasting notice that progress can't be saved: while SaveSystem says the last save of a file
// did not reach the disk, the card shows the language text of "save_failed" and the reason; it
// goes when saves reach the disk again. It takes no presses.
class SaveNoticePanel : public ComponentOf<SaveNoticePanel> {
public:
    Handle<GameObject> card;
    Handle<Text> noticeText;

    // Follows SaveSystem::WhyNotSaved and the current language.
    void Update() override;

private:
    std::string shownReason;
    std::string shownLanguage;
};
