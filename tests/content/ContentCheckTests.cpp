/*
 * Checks that the game's content fits together: texts in three languages, upgrade nodes with known
 * keys, and sprites, sounds and templates that can be loaded. The scene tests share a set-up that
 * starts a landing, takes the upgrade tree through both of its modes and keeps what was written to
 * stderr. They then walk the live objects, the registered templates or that log. The last test
 * needs no scene and reads the language table straight from its XML file.
 */
#include "LandingFixture.h"
#include "core/TimeManager.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "options/TextLoader.h"
#include "engine/ui/Image.h"
#include "engine/render/SpriteRenderer.h"

#include <pugixml.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

// These names serve both as the language argument of GetText and as the element names in the
// table.
const char* const languages[] = {"english", "chinese", "chineseTraditional"};

// Each relic stands for two text keys, its own name and the name with "Detail" added. A new relic
// has to be entered here for its texts to be checked.
const char* const relicNames[] = {"anchor",       "bronzeScales",         "energyShield", "goldBullet", "hammer",
                                  "hourglass",    "moreMonsterValue",     "mushroomBomb", "oldDiamond", "shuriken",
                                  "stunedMissileLuncher", "superBattery", "supplyBox",    "topLaser"};

// Every key of the upgrade catalogue, leveled entries and unlock entries.
const std::set<std::string> catalogueKeys = {
    "gunSpeed", "gunDamage", "gunSplit", "gunRange", "gunCount", "gunPenetrate", "gunCatapult", "missileSpeed",
    "missileDamage", "missileRadius", "missileCount", "laserCount", "laserSpeed", "laserLength", "laserDamage",
    "lightningSpeed", "lightningLength", "lightningDamage", "teslaTowerSpeed", "teslaTowerLength",
    "teslaTowerDamage", "teslaTowerTriggerAgain", "baseLifeMax", "baseLifeRestore", "baseDiamondsReset",
    "baseRelicChooseCount", "baseDiamondKeepPercent", "baseIntervalBetweenWaves", "baseWaveSkipper", "baseSetSail",
    "miningSpeed", "miningGoldRobot", "miningDiamondRobot", "miningMovingSpeed", "miningMineralValue",
    "diamondAutoSpawnerWaveDiamondBaseValue", "diamondAutoSpawnerSpawnerCount", "weaponGun", "weaponMissile",
    "weaponLaser", "weaponLightning", "weaponTeslaTower", "miningIgnoreMonster"};

// Characters that only simplified Chinese writes; a traditional text holding one was copied
// from the simplified column.
const char* const simplifiedOnly[] = {"锁", "钻", "弹", "导", "闪", "电", "围", "栏", "伤", "径", "长",
                                      "触", "几", "复", "并", "还", "遗", "数", "间", "过", "启",
                                      "矿", "价", "无", "视", "铜", "鳞", "护", "黄", "锤", "晕",
                                      "却", "击", "获", "币", "赏", "补", "齐", "发", "让", "门", "槛",
                                      "机", "采", "舰", "级", "动", "们", "这", "个", "为", "从"};

// An object without a sprite passes; only one whose sprite is marked as a placeholder fails. The
// path in the message is read only on failure, when the sprite cannot be null.
void ExpectDrawable(const Sprite* sprite, const std::string& owner)
{
    EXPECT_FALSE(sprite && sprite->placeholder) << owner << " shows the missing sprite " << sprite->path;
}

// Looks for UTF-8 lead bytes E3 to E9, which begin the three-byte characters from U+3000 to
// U+9FFF. For example, 锁 is E9 94 81 and is found by its first byte. Continuation bytes stop at BF
// and cannot match, and neither can accented Latin such as C3 A9.
bool HasCjk(const std::string& text)
{
    // The bytes are taken as unsigned char because, where char is signed, E9 would be negative and
    // never reach the range.
    for (unsigned char c : text) {
        if (c >= 0xE3 && c <= 0xE9)
            return true;
    }
    return false;
}

// The real scene after a landing has started, its upgrade tree shown once in each mode, with
// every load of a sprite, sound, text or template logged from a clean resource store.
class ContentCheckTest : public LandingFixture {
protected:
    void SetUp() override
    {
        LandingFixture::SetUp();
        // Emptied before the capture starts and before Land, since something already loaded might
        // not be looked up, and so not logged, a second time.
        Resources::Clear();
        LanguageManager::ClearCache();
        testing::internal::CaptureStderr();
        Land();
        // The tree is shown in one mode and then switched to the other, with 30 frames after each
        // step so that loads made while it is on screen reach the log. It is switched back and
        // hidden before the tests look at it.
        if (UpdateManager* tree = UpdateManager::instance) {
            tree->ShowPanel();
            runtime->RunFrames(30, frame);
            tree->BecomePermanentUpgrade();
            runtime->RunFrames(30, frame);
            tree->BecomeTemporaryUpgrade();
            tree->HidePanel();
            runtime->RunFrames(30, frame);
        }
        // Ends the capture begun above; every start of a capture needs its matching end before
        // another can begin.
        log = testing::internal::GetCapturedStderr();
    }

    // The panel has been hidden again by the time a test asks, hence the argument that includes
    // inactive objects.
    std::vector<ContainerBase*> Nodes() { return runtime->scene().FindObjectsOfType<ContainerBase>(true); }

    std::string log;
};

TEST_F(ContentCheckTest, EveryTextKeyOfTheSceneTheTreeAndTheRelicsHasAllThreeLanguages)
{
    // The keys read in code: the speed label, the node states, the wave bar's two captions.
    std::set<std::string> keys = {"speed", "locked", "unlocked", "max", "oneShot_buy", "oneShot_owned",
                                  TimeManager::pauseCaptionKey, TimeManager::waveCaptionKey};
    // Collected in a set, so a key shared by several labels is looked up once per language.
    for (TextLoader* loader : runtime->scene().FindObjectsOfType<TextLoader>(true))
        keys.insert(loader->textKey);
    const std::vector<ContainerBase*> nodes = Nodes();
    // The set-up passes over a missing tree without complaint, so its absence is reported here.
    ASSERT_FALSE(nodes.empty()) << "the scene has no upgrade tree";
    for (ContainerBase* node : nodes) {
        // A root node is captioned by its type, any other node by its detail text, so each kind
        // contributes a different field.
        if (node->isRoot)
            keys.insert(node->upgradeTypeString);
        else
            keys.insert(node->updateDetail);
    }
    for (const char* relic : relicNames) {
        keys.insert(relic);
        keys.insert(std::string(relic) + "Detail");
    }
    for (const std::string& key : keys) {
        for (const char* language : languages) {
            const std::optional<std::string> text = LanguageManager::GetText(key, language);
            // A missing text and an empty one both fail, and the message names the key and the
            // language.
            EXPECT_TRUE(text && !text->empty()) << "\"" << key << "\" has no " << language << " text";
        }
    }
}

TEST_F(ContentCheckTest, EveryUpgradeNodeNamesACatalogueEntry)
{
    for (ContainerBase* node : Nodes()) {
        if (node->isRoot)
            continue;
        // The key is held against two sources: the list above and the node's own keyKnown. A new
        // upgrade therefore needs an entry in catalogueKeys as well.
        const std::string key = node->updateValueName();
        EXPECT_TRUE(catalogueKeys.count(key)) << node->gameObject().name << " sells \"" << key << "\"";
        EXPECT_TRUE(node->keyKnown()) << key;
    }
}

TEST_F(ContentCheckTest, EverySpriteSoundTextAndTemplateThatTheSceneLoadsExists)
{
    // These phrases have to match the wording of the messages in the log; the whole log is printed
    // when one is found.
    for (const char* missing : {"not found", "no template is registered", "rejected", "has no readable"})
        EXPECT_EQ(log.find(missing), std::string::npos) << log;

    std::vector<SpriteRenderer*> renderers = runtime->scene().FindObjectsOfType<SpriteRenderer>(true);
    std::vector<Image*> images = runtime->scene().FindObjectsOfType<Image>(true);
    // Templates are inspected directly, because the short landing does not bring every monster,
    // bullet or robot into the scene.
    for (const char* folder : {"Prefab", "Monsters", "Bullets", "Robots"}) {
        const std::vector<const GameObject*> templates = Resources::LoadAllTemplates(folder);
        EXPECT_FALSE(templates.empty()) << folder;
        for (const GameObject* root : templates) {
            root->GetComponentsInChildren(renderers, true);
            root->GetComponentsInChildren(images, true);
        }
    }
    // Guards the loops below, which would pass without checking anything if the lists were empty.
    ASSERT_FALSE(renderers.empty());
    ASSERT_FALSE(images.empty());
    for (SpriteRenderer* renderer : renderers)
        ExpectDrawable(renderer->sprite.get(), renderer->gameObject().name);
    for (Image* image : images)
        ExpectDrawable(image->sprite.get(), image->gameObject().name);
}

// The table itself, read as a file: one entry per key, three hand-written languages each.
TEST(LanguageTableContent, EveryEntryHasItsThreeLanguagesInTheirOwnScript)
{
    // Read with pugixml and not through LanguageManager, because a lookup by key would not show
    // that a key occurs twice.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(MOTHERLODE_SOURCE_DIR "/assets/LanguageXML.xml"));
    std::set<std::string> seen;
    int entries = 0;
    for (pugi::xml_node entry : document.child("texts").children("singleText")) {
        ++entries;
        // pugixml returns an empty string for a missing attribute or child, so absent and empty
        // are caught by the same expectations.
        const std::string key = entry.attribute("key").value();
        SCOPED_TRACE(key);
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(seen.insert(key).second) << "two entries for one key";
        const std::string english = entry.child_value("english");
        const std::string chinese = entry.child_value("chinese");
        const std::string traditional = entry.child_value("chineseTraditional");
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(HasCjk(english)) << english;
        // An empty text holds no such character either, so these two need no separate check for
        // emptiness.
        EXPECT_TRUE(HasCjk(chinese)) << chinese;
        EXPECT_TRUE(HasCjk(traditional)) << traditional;
        // A plain byte search is enough: a UTF-8 lead byte never occurs inside another character,
        // so a match cannot straddle two of them.
        for (const char* character : simplifiedOnly)
            EXPECT_EQ(traditional.find(character), std::string::npos) << traditional << " writes " << character;
        // Only elements count, so comments in the XML are allowed. As the three languages were
        // found above, a total of 3 rules out a repeated or additional element.
        int children = 0;
        for (pugi::xml_node child : entry.children()) {
            if (child.type() == pugi::node_element)
                ++children;
        }
        EXPECT_EQ(children, 3);
    }
    // Fails if the file loads but its elements have other names, in which case the loop would
    // never run.
    EXPECT_GT(entries, 0);
}

} // namespace
