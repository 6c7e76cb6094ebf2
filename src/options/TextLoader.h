#pragma once

#include "engine/core/Component.h"

#include <string>

class Scene;

// Fills the label it sits on with the language text of textKey: the world text and the interface
// text found in its object tree. Runs once when first active and after every language change.
class TextLoader : public ComponentOf<TextLoader> {
public:
    std::string textKey;
    // Stands for "{0}" in the text (a number the label shows, such as a wave).
    std::string argument;

    void GetText();
    // Every text loader of the scene, hidden labels included, so that a label shown later
    // already speaks the new language.
    static void RefreshAll(const Scene& scene);

    void Start() override;
};
