#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

class Text;

// One tip's two texts: the phone wording names taps, the desktop wording clicks and keys. Both
// are text keys of the language table, so a tip speaks the current language.
class TipDetailContent : public ComponentOf<TipDetailContent> {
public:
    std::string tipOnPC;
    std::string tipOnMobile;
    // The first interface text in the tip's tree, taken when created.
    Handle<Text> tipText;

    void Awake() override;

    void ShowOnMobile();
    void ShowOnPC();
    // The phone text on Android, the desktop text everywhere else.
    void ShowForPlatform();

private:
    void ShowText(const std::string& textKey);
};
