/*
 * Checks that labels carrying a TextLoader show the text of their key in the current language, and
 * that a language change reaches them at once. The first tests build tiny scenes by hand in
 * UiTestRig; the others land in the full scene and press the language buttons through
 * OptionsManager. There, Shown reads what a label displays and Expected computes the same string
 * from the language table, so the two can be compared for each loader. The current language and
 * the language index are static state shared by the tests.
 */
#include "options/TextLoader.h"
#include "../content/LandingFixture.h"
#include "../engine/ui/UiTestRig.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "persistence/SaveSystem.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TextLoaderRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogQuiet(true);
        // Set directly on the static, so the expected Chinese texts don't depend on which test ran
        // before.
        LanguageManager::currentLanguage = "chinese";
    }
    void TearDown() override { SetLogQuiet(false); }

    UiTestRig rig;
};

// The loader's own object gets neither kind of text here. Both sit on objects below it, so the
// test passes only if the loader searches its descendants.
TEST_F(TextLoaderRigTest, FillsTheInterfaceTextAndTheWorldTextOfItsTree)
{
    rig.Load([](Scene& scene) {
        GameObject& label = UiTestRig::AddBox(scene, UiTestRig::AddCanvas(scene), "Label", {100, 100}, {200, 60});
        label.AddComponent<TextLoader>().textKey = "wave";
        UiTestRig::AddBox(scene, label, "Caption", {100, 30}, {200, 60}).AddComponent<Text>().text = "old";
        scene.CreateObject("Sign", &label.transform()).AddComponent<TextMesh>().text = "old";
    });
    rig.Frame();
    EXPECT_EQ(rig.scene().Find("Caption")->GetComponent<Text>()->text, "波次");
    EXPECT_EQ(rig.scene().Find("Sign")->GetComponent<TextMesh>()->text, "波次");
}

TEST_F(TextLoaderRigTest, AKeyWithoutATextEmptiesTheLabel)
{
    rig.Load([](Scene& scene) {
        GameObject& label = UiTestRig::AddBox(scene, UiTestRig::AddCanvas(scene), "Label", {100, 100}, {200, 60});
        label.AddComponent<Text>().text = "old";
        label.AddComponent<TextLoader>().textKey = "noSuchTextAnywhere";
    });
    // Capturing starts after the scene is built, so the warning naming the key has to be logged
    // during the first frame, when the label is filled.
    testing::internal::CaptureStderr();
    rig.Frame();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rig.scene().Find("Label")->GetComponent<Text>()->text, "");
    EXPECT_NE(log.find("noSuchTextAnywhere"), std::string::npos) << log;
}

using TextLoaderSceneTest = LandingFixture;

std::vector<TextLoader*> Loaders(const Scene& scene)
{
    return scene.FindObjectsOfType<TextLoader>(true);
}

// What a loader's label shows: its interface text, or its world text (a caption in space).
std::string Shown(const TextLoader& loader)
{
    // An interface text takes precedence over a world text. A loader with neither yields a marker
    // string, so no null pointer is read.
    if (const Text* label = loader.GetComponent<Text>())
        return label->text;
    const TextMesh* mesh = loader.GetComponent<TextMesh>();
    return mesh ? mesh->text : "(no text)";
}

// What a loader should show in a language: the table's text with its argument for "{0}".
std::string Expected(const TextLoader& loader, const std::string& language)
{
    const std::string text = LanguageManager::GetText(loader.textKey, language).value_or("(no text)");
    // Only the first placeholder is replaced, and 3 is its length. With the argument "5", "Wave
    // {0}!" has it at 5 and becomes "Wave " + "5" + "!".
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.substr(0, at) + loader.argument + text.substr(at + 3);
}

TEST_F(TextLoaderSceneTest, ALanguageChangeRelabelsEveryKeyedLabelInTheSameFrame)
{
    Land();
    OptionsManager* options = runtime->scene().FindObjectOfType<OptionsManager>();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(OptionsManager::languageIndex, 1);
    const std::vector<TextLoader*> loaders = Loaders(runtime->scene());
    // An empty list would let the loops below pass without checking a label.
    ASSERT_FALSE(loaders.empty());
    for (TextLoader* loader : loaders)
        EXPECT_EQ(Shown(*loader), Expected(*loader, "chinese")) << loader->textKey;

    // No frame runs between this click and the checks, so the labels must be rewritten inside the
    // call itself and not on a later update.
    options->LanguageButtonClick(0);
    for (TextLoader* loader : loaders) {
        const std::optional<std::string> english = LanguageManager::GetText(loader->textKey, "english");
        ASSERT_TRUE(english) << loader->textKey;
        // If both languages had the same text, a label that was never refreshed would still look
        // correct, so the texts are required to differ.
        EXPECT_NE(english, LanguageManager::GetText(loader->textKey, "chinese")) << loader->textKey;
        EXPECT_EQ(Shown(*loader), Expected(*loader, "english")) << loader->textKey;
    }
    EXPECT_EQ(OptionsManager::languageIndex, 0);
    EXPECT_EQ(SaveSystem::LoadOptionsData()->languageIndex, 0) << "the choice is stored at once";
}

bool HasCjk(const std::string& text)
{
    // Looks for a UTF-8 lead byte of 0xE3 or above, where the encoding of U+3000 and later starts;
    // "波" is E6 B3 A2 and matches on its first byte. Accented Latin letters and common typographic
    // punctuation stay below that. The cast matters because a signed char would make such bytes
    // negative and the comparison false.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
}

TEST_F(TextLoaderSceneTest, ALanguageChangeRelabelsTheShownUpgradeNodesInTheSameFrame)
{
    Land();
    ASSERT_NE(UpdateManager::instance, nullptr);
    UpdateManager::instance->ShowPanel();
    runtime->RunFrames(30, frame);
    std::vector<TextMesh*> captions;
    for (ContainerBase* node : runtime->scene().FindObjectsOfType<ContainerBase>()) {
        // Nodes that aren't showing or have no label are left out, as the test is about captions
        // already on display when the language changes.
        if (node->showing && node->labelText)
            captions.push_back(node->labelText.get());
    }
    ASSERT_FALSE(captions.empty());
    for (TextMesh* caption : captions)
        EXPECT_TRUE(HasCjk(caption->text)) << caption->text;

    runtime->scene().FindObjectOfType<OptionsManager>()->LanguageButtonClick(0);
    for (TextMesh* caption : captions) {
        // An empty caption contains no Chinese characters either, so it has to be ruled out
        // separately.
        EXPECT_FALSE(caption->text.empty());
        EXPECT_FALSE(HasCjk(caption->text)) << caption->text;
    }
}

TEST_F(TextLoaderSceneTest, ALanguageButtonWithoutALanguageChangesNothing)
{
    Land();
    OptionsManager* options = runtime->scene().FindObjectOfType<OptionsManager>();
    const std::string before = Shown(*Loaders(runtime->scene()).front());
    // The valid indices are 0 to 2, so these are the nearest values outside on both sides. Each
    // must log something and leave the index, the language name and the label as they were.
    for (int index : {3, -1}) {
        testing::internal::CaptureStderr();
        options->LanguageButtonClick(index);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << index;
        EXPECT_EQ(OptionsManager::languageIndex, 1);
        EXPECT_EQ(LanguageManager::currentLanguage, "chinese");
        EXPECT_EQ(Shown(*Loaders(runtime->scene()).front()), before);
    }
}

TEST_F(TextLoaderSceneTest, AStoredLanguageThatDoesNotExistGivesTheDefaultLanguage)
{
    // Resetting first leaves the language as the only bad value in the file. It must be stored
    // before Load, because the warning is expected while the scene loads.
    OptionsManager::ResetData();
    OptionsManager::languageIndex = 7;
    SaveSystem::SaveOptionsData();
    testing::internal::CaptureStderr();
    Load();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("language 7"), std::string::npos) << log;
    EXPECT_EQ(OptionsManager::languageIndex, OptionsManager::defaultLanguageIndex);
    EXPECT_EQ(LanguageManager::currentLanguage, "chinese");
    for (TextLoader* loader : Loaders(runtime->scene()))
        EXPECT_EQ(Shown(*loader), Expected(*loader, "chinese")) << loader->textKey;
}

} // namespace
