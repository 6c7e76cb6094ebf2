#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"

#include <optional>
#include <string>

// The developer's input for mother-ship diamonds (only with the developer switch): Return opens
// it, Return again adds the typed number of diamonds and closes it.
class DataTestPanel : public ComponentOf<DataTestPanel> {
public:
    Handle<InputField> inputField;
    bool show = false;

    // Hides itself.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The amount typed: decimal digits only, within the 32-bit signed range; nothing otherwise
    // (a text that is too large is logged).
    static std::optional<int32_t> ParseAmount(const std::string& text);

private:
    void Open();
    void Close();

    bool focusPending = false;
};
