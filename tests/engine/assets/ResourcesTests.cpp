/*
 * Tests how Resources turns asset paths into sprites, sounds, texts, templates and data assets,
 * and what it gives when a path or file is bad. Most tests run on a small asset tree written by
 * the fixture, with the application's data path pointed at it; the last one reads the shipped
 * assets. Resources keeps what it has loaded, and also remembers failures so that they are logged
 * once. Tests that change a file under a path already loaded must therefore call Resources::Clear
 * before loading it again. Log checks capture stderr around the calls and count matching lines.
 */
#include "AssetBytes.h"

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Counts the lines that contain a piece of text. An empty piece matches every line, which is how
// tests ask for the total. A final newline adds no extra line: "a\nb\n" gives 2, and so does
// "a\nb".
int CountLines(const std::string& text, const std::string& containing)
{
    int count = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find(containing) != std::string::npos)
            ++count;
        // Without this break, npos + 1 would wrap to 0 and the loop would start over for ever.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

using namespace AssetBytes;

// A small asset tree in a temporary folder, used as the asset root for one test.
class ResourcesTest : public ::testing::Test {
protected:
    // Builds the tree first, then points the data path at it and clears Resources, so nothing
    // loaded by an earlier test is served in this one. The process id and test name keep runs in
    // parallel apart, and a folder left over under the same name is removed first.
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("motherlode-resources-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        WriteFile(root / "Sprites/ship.svg",
                  "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"50px\"/>");
        // Has no width or height, so its size must come from the viewBox, whose numbers are
        // separated here by a comma as well as spaces.
        WriteFile(root / "Sprites/Icons/boxed.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64,32\"/>");
        WriteFile(root / "Sprites/Icons/coin.png", PngHeader(20, 40));
        // Shares its path with the PNG above to test which one wins. One inch and 72 points are
        // both 96 CSS pixels.
        WriteFile(root / "Sprites/Icons/coin.svg", "<svg width=\"1in\" height=\"72pt\"/>");
        WriteFile(root / "Sprites/readme.md", "not a sprite");
        // 4000 frames at 8000 Hz last 0.5 s; the 2000 frames of the next file last 0.25 s.
        WriteFile(root / "Sounds/hit.wav", Wav(8000, 4000));
        WriteFile(root / "Sounds/coin.wav", Wav(8000, 2000));
        WriteFile(root / "Sounds/Music/space.ogg", OggVorbis(22050, 2.5f));
        // Begins with a UTF-8 byte order mark, which the loaded text must not contain.
        WriteFile(root / "levelsXML.xml", "\xEF\xBB\xBF<levels><level levelIndex=\"1\"/></levels>");
        WriteFile(root / "notes.txt", "plain text");
        Application::SetDataPath(root.string());
        Resources::Clear();
    }
    void TearDown() override
    {
        Resources::Clear();
        Application::SetDataPath("");
        fs::remove_all(root);
    }
    fs::path root;
    // Supplies the active scene that templates are copied into. As a member it exists before SetUp
    // and outlives TearDown.
    Runtime runtime{1};
};

// Serves both tables of the next test, so `path` also holds bare names.
struct PathCase {
    const char* path;
    bool safe;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetTreeAreRejectedWithOneLogLine)
{
    // Two dots are refused as a whole path component, not inside one: "a/../b" fails and "a..b/c"
    // passes. Empty components fail too, which covers a doubled or trailing slash. Letters outside
    // ASCII are allowed.
    const PathCase paths[] = {
        {"../x", false},       {"/etc/passwd", false}, {"a/../b", false},      {"a\\b", false},
        {"", false},           {"a//b", false},        {"Sprites/", false},    {"./ship", false},
        {"C:/Windows", false}, {"..", false},          {"Prefab/Coin", true},  {"Monsters/slime", true},
        {"levelsXML", true},   {"Dialogues/开场", true}, {"a..b/c", true},
    };
    for (const PathCase& c : paths) {
        ::testing::internal::CaptureStderr();
        bool safe = Resources::IsSafePath(c.path);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(safe, c.safe) << "\"" << c.path << "\"";
        EXPECT_EQ(CountLines(log, "rejected"), c.safe ? 0 : 1) << "\"" << c.path << "\": " << log;
    }
    // The length is given because a plain literal would end at the NUL and test the harmless path
    // "a" instead.
    EXPECT_FALSE(Resources::IsSafePath(std::string("a\0b", 3)));

    // A name is a single component, so even a slash that would be fine in a path is refused.
    const PathCase names[] = {
        {"slime", true},         {"BombMonster_2", true}, {"Monsters/a/b", false}, {"a/b", false},
        {"a\\b", false},         {"..", false},           {".", false},            {"", false},
        {"../../etc", false},    {"史莱姆", true},
    };
    for (const PathCase& c : names) {
        ::testing::internal::CaptureStderr();
        bool safe = Resources::IsSafeName(c.path);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(safe, c.safe) << "name \"" << c.path << "\"";
        EXPECT_EQ(CountLines(log, "rejected"), c.safe ? 0 : 1) << "name \"" << c.path << "\"";
    }
}

TEST_F(ResourcesTest, LoadingARejectedPathGivesNothing)
{
    // Registered before the capture starts, so the seven lines counted below come from the seven
    // loads alone. Even with a builder registered under it, the bad path must not load.
    Resources::RegisterTemplate("../Prefab/Coin", [](GameObject&) {});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadSprite("../Sprites/ship"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("/etc/passwd"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("../Prefab/Coin"), nullptr);
    EXPECT_EQ(Resources::LoadText("a/../levelsXML"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds\\hit"), nullptr);
    EXPECT_TRUE(Resources::LoadAllSprites("../Sprites").empty());
    EXPECT_EQ(Resources::LoadAsset<DataAsset>(""), nullptr);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(log, "rejected"), 7) << log;
}

// Sizes are pixels divided by 100: 150 x 50 gives 1.5 x 0.5 units, and 96 x 96 gives 0.96 x 0.96.
TEST_F(ResourcesTest, SpritesTakeTheirSizeFromTheFileAtOneHundredPixelsPerUnit)
{
    auto ship = Resources::LoadSprite("Sprites/ship");
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->placeholder);
    EXPECT_EQ(ship->path, "Sprites/ship");
    EXPECT_EQ(fs::path(ship->file), root / "Sprites/ship.svg");
    EXPECT_FLOAT_EQ(ship->size.x, 1.5f);
    EXPECT_FLOAT_EQ(ship->size.y, 0.5f);
    EXPECT_EQ(Resources::LoadSprite("Sprites/ship"), ship) << "loaded once and shared";

    auto boxed = Resources::LoadSprite("Sprites/Icons/boxed");
    EXPECT_FLOAT_EQ(boxed->size.x, 0.64f);
    EXPECT_FLOAT_EQ(boxed->size.y, 0.32f);
    auto coin = Resources::LoadSprite("Sprites/Icons/coin");
    EXPECT_EQ(fs::path(coin->file).extension(), ".svg") << "SVG is preferred over PNG";
    EXPECT_FLOAT_EQ(coin->size.x, 0.96f);
    EXPECT_FLOAT_EQ(coin->size.y, 0.96f);
    fs::remove(root / "Sprites/Icons/coin.svg");
    // Needed after the SVG is deleted: the sprite already loaded for this path would otherwise be
    // returned and the PNG never tried.
    Resources::Clear();
    auto png = Resources::LoadSprite("Sprites/Icons/coin");
    EXPECT_EQ(fs::path(png->file).extension(), ".png");
    EXPECT_FLOAT_EQ(png->size.x, 0.2f);
    EXPECT_FLOAT_EQ(png->size.y, 0.4f);
}

TEST_F(ResourcesTest, ASoftPictureCarriesItsRasterLimitAndABadLimitIsLoggedAndIgnored)
{
    struct Case {
        const char* attribute;
        int limit;
        bool logged;
    };
    // A limit of 0 stands for none, so a missing and a bad attribute give the same value and
    // differ only in the log line. The whole value has to be a positive number that fits an int:
    // "512px" fails although a width may carry a unit, and 99999999999 is too large for 32 bits.
    const Case cases[] = {
        {"", 0, false},
        {" data-raster-limit=\"384\"", 384, false},
        {" data-raster-limit=\"0\"", 0, true},
        {" data-raster-limit=\"-64\"", 0, true},
        {" data-raster-limit=\"512px\"", 0, true},
        {" data-raster-limit=\"lots\"", 0, true},
        {" data-raster-limit=\"99999999999\"", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        WriteFile(root / "Sprites/soft.svg", std::string("<svg width=\"600\" height=\"400\"") + c.attribute + "/>");
        // Each case rewrites the same file, so the sprite of the case before must be dropped.
        Resources::Clear();
        ::testing::internal::CaptureStderr();
        auto soft = Resources::LoadSprite("Sprites/soft");
        std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(soft, nullptr);
        EXPECT_EQ(soft->rasterLimit, c.limit);
        EXPECT_FLOAT_EQ(soft->size.x, 6) << "a bad limit leaves the size alone";
        EXPECT_EQ(CountLines(log, "data-raster-limit"), c.logged ? 1 : 0) << log;
    }
}

// The placeholder is kept like a real sprite, so the second load returns the same object and logs
// nothing. It has no file and measures 1 x 1 unit, which lets callers use it without a null check.
TEST_F(ResourcesTest, AMissingSpriteIsAPlaceholderLoggedOnce)
{
    ::testing::internal::CaptureStderr();
    auto first = Resources::LoadSprite("Sprites/Monsters/ghost");
    auto second = Resources::LoadSprite("Sprites/Monsters/ghost");
    std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->placeholder);
    EXPECT_EQ(first->file, "");
    EXPECT_FLOAT_EQ(first->size.x, 1);
    EXPECT_FLOAT_EQ(first->size.y, 1);
    EXPECT_EQ(CountLines(log, "Sprites/Monsters/ghost.svg"), 1) << log;
    EXPECT_EQ(CountLines(log, ""), 1) << "exactly one line: " << log;
}

TEST_F(ResourcesTest, SoundsKnowTheirLengthAndLeaveDecodingToTheAudioBackend)
{
    auto hit = Resources::LoadAudioClip("Sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->path, "Sounds/hit");
    EXPECT_EQ(fs::path(hit->file), root / "Sounds/hit.wav");
    EXPECT_FLOAT_EQ(hit->length, 0.5f);
    // The length is known before decoding, so no chunk exists yet after loading.
    EXPECT_EQ(hit->chunk, nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/hit"), hit);

    ::testing::internal::CaptureStderr();
    // Unlike a sprite, a missing sound has no placeholder and callers must expect null.
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/none"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/none"), nullptr);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(log, "Sounds/none"), 1) << log;

    // The search goes into subfolders and sorts by path with capitals before small letters, so
    // "Music/space" precedes "coin". The last entry being `hit` shows that listing a folder reuses
    // clips already loaded.
    auto all = Resources::LoadAllAudioClips("Sounds");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->path, "Sounds/Music/space");
    EXPECT_FLOAT_EQ(all[0]->length, 2.5f);
    EXPECT_EQ(all[1]->path, "Sounds/coin");
    EXPECT_FLOAT_EQ(all[1]->length, 0.25f);
    EXPECT_EQ(all[2], hit);
}

// The path has no extension: "levelsXML" finds the .xml file, and "notes", which has none, falls
// back to .txt. A missing text is null and logged once.
TEST_F(ResourcesTest, TextAssetsReadXmlThenTxt)
{
    auto levels = Resources::LoadText("levelsXML");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->path, "levelsXML");
    EXPECT_EQ(levels->text, "<levels><level levelIndex=\"1\"/></levels>") << "the byte order mark is dropped";
    auto notes = Resources::LoadText("notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text, "plain text");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadText("LanguageXML"), nullptr);
    EXPECT_EQ(Resources::LoadText("LanguageXML"), nullptr);
    EXPECT_EQ(CountLines(::testing::internal::GetCapturedStderr(), "LanguageXML"), 1);
}

// Lives at namespace scope because the template builder captures nothing and could not reach a
// local counter.
int builds = 0;

// Counts its creation steps: a template must never run any.
class Marker : public ComponentOf<Marker> {
public:
    int value = 0;
    // Points from the component to a child object, to test that a copy refers to its own child and
    // not to the template's.
    Handle<GameObject> part;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Follows a template from registration through its first load to two copies. The builder runs on
// the first load, inside a scene of the template store where Awake is not called; Awake runs when
// Instantiate puts a copy into the active scene.
TEST_F(ResourcesTest, ATemplateIsBuiltOnceOnFirstLoadAndCopiedWithItsValues)
{
    // Set back by hand because the counter outlives the test, which may run more than once in a
    // process.
    builds = 0;
    Resources::RegisterTemplate("Prefab/TestCoin", [](GameObject& root) {
        ++builds;
        Marker& m = root.AddComponent<Marker>();
        m.value = 7;
        // Builders may use the active scene, as the rest of the game does.
        GameObject& glow = Scene::Active()->CreateObject("Glow", &root.transform());
        glow.transform().localPosition = {0, 0.5f, 0};
        m.part = &glow;
    });
    EXPECT_EQ(builds, 0) << "templates are built lazily";
    const GameObject* coin = Resources::LoadTemplate("Prefab/TestCoin");
    ASSERT_NE(coin, nullptr);
    // The name is the last component of the path.
    EXPECT_EQ(coin->name, "TestCoin");
    EXPECT_TRUE(coin->scene().IsTemplateStore());
    EXPECT_EQ(Resources::LoadTemplate("Prefab/TestCoin"), coin);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(coin->GetComponent<Marker>()->awakes, 0);
    ASSERT_NE(coin->transform().Find("Glow"), nullptr);
    EXPECT_EQ(Scene::Active(), &runtime.scene()) << "the active scene is restored after building";

    GameObject& a = Instantiate(*coin, {1, 0, 0}, Quaternion::identity());
    GameObject& b = Instantiate(*coin, {2, 0, 0}, Quaternion::identity());
    Marker* ma = a.GetComponent<Marker>();
    ASSERT_NE(ma, nullptr);
    EXPECT_EQ(ma->value, 7);
    EXPECT_EQ(ma->awakes, 1);
    // The handle was set to the template's Glow; after copying it must lead to the Glow under `a`.
    EXPECT_EQ(ma->part.get(), &a.transform().Find("Glow")->gameObject());
    // Glow sits at x = 0 within its parent, so its world position takes x = 2 from the copy.
    EXPECT_FLOAT_EQ(b.transform().Find("Glow")->position().x, 2);
    EXPECT_EQ(&a.scene(), &runtime.scene());
    // A change to a copy must not reach the template, or later copies would start from it.
    ma->value = 99;
    EXPECT_EQ(coin->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(builds, 1);
}

TEST_F(ResourcesTest, TemplatesMayContainCopiesOfOtherTemplates)
{
    Resources::RegisterTemplate("Prefab/TestLifeBar", [](GameObject& root) { root.AddComponent<Marker>().value = 3; });
    // This builder loads another template while its own is being built, so building must cope with
    // nesting. The copy made here lands in the template store and is not awakened either.
    Resources::RegisterTemplate("Monsters/TestSlime", [](GameObject& root) {
        Instantiate(*Resources::LoadTemplate("Prefab/TestLifeBar"), &root.transform());
    });
    // Asks for itself while under construction. The inner load gives null instead of recursing
    // without end, and the outer one still succeeds, with one line logged. The check inside runs
    // only when the template is first loaded, further down.
    Resources::RegisterTemplate("Prefab/TestLoop", [](GameObject& root) {
        EXPECT_EQ(Resources::LoadTemplate("Prefab/TestLoop"), nullptr);
        root.AddComponent<Marker>();
    });
    const GameObject* slime = Resources::LoadTemplate("Monsters/TestSlime");
    ASSERT_NE(slime, nullptr);
    Transform* bar = slime->transform().Find("TestLifeBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject().scene().IsTemplateStore());
    EXPECT_EQ(bar->gameObject().GetComponent<Marker>()->awakes, 0);
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Resources::LoadTemplate("Prefab/TestLoop"), nullptr);
    EXPECT_EQ(CountLines(::testing::internal::GetCapturedStderr(), "Prefab/TestLoop"), 1);
}

TEST_F(ResourcesTest, AnUnknownTemplateIsNullAndLoggedOnce)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadTemplate("Monsters/Nobody"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Monsters/Nobody"), nullptr);
    EXPECT_EQ(CountLines(::testing::internal::GetCapturedStderr(), "Monsters/Nobody"), 1);
}

class Relic : public DataAsset {
public:
    int power = 0;
};

// A second type registered in the folder of the relics, to show that loading by type leaves it
// out.
class Dialogue : public DataAsset {};

TEST_F(ResourcesTest, LoadAllFindsAFolderInSortedOrder)
{
    // "TestMonstersExtra" begins with the folder's name but is a different folder, so matching by
    // bare prefix would wrongly find "delta".
    for (const char* path : {"TestMonsters/zeta", "TestMonsters/alpha", "TestMonsters/Boss/beta", "TestOther/gamma",
                             "TestMonstersExtra/delta"})
        Resources::RegisterTemplate(path, [](GameObject&) {});
    std::vector<std::string> names;
    for (const GameObject* t : Resources::LoadAllTemplates("TestMonsters"))
        names.push_back(t->name);
    EXPECT_EQ(names, (std::vector<std::string>{"beta", "alpha", "zeta"})) << "sorted by path: Boss/beta < alpha";
    // A folder may end in a slash here, although IsSafePath refuses "Sprites/".
    EXPECT_EQ(Resources::LoadAllTemplates("TestMonsters/").size(), 3u);

    // The readme is passed over, and the coin, present as SVG and PNG, is listed once.
    std::vector<std::string> sprites;
    for (auto& s : Resources::LoadAllSprites("Sprites"))
        sprites.push_back(s->path);
    EXPECT_EQ(sprites, (std::vector<std::string>{"Sprites/Icons/boxed", "Sprites/Icons/coin", "Sprites/ship"}));

    // Registered out of order so that the sorting shows.
    for (const char* name : {"TestRelicSOs/c", "TestRelicSOs/a", "TestRelicSOs/b"}) {
        auto relic = std::make_shared<Relic>();
        // "TestRelicSOs/" is 13 characters long, so index 13 is the letter after the slash; the
        // relic named c gets the power 'c'.
        relic->power = name[13];
        Resources::RegisterAsset(name, relic);
    }
    Resources::RegisterAsset("TestRelicSOs/talk", std::make_shared<Dialogue>());
    auto relics = Resources::LoadAllAssets<Relic>("TestRelicSOs");
    ASSERT_EQ(relics.size(), 3u);
    EXPECT_EQ(relics[0]->name, "a");
    EXPECT_EQ(relics[1]->name, "b");
    EXPECT_EQ(relics[2]->name, "c");
    EXPECT_EQ(relics[2]->power, 'c');
    EXPECT_EQ(Resources::LoadAsset<Relic>("TestRelicSOs/b"), relics[1]);
    EXPECT_EQ(Resources::LoadAsset<Relic>("TestRelicSOs/talk"), nullptr) << "wrong type";
    EXPECT_TRUE(Resources::LoadAllSprites("NoSuchFolder").empty());
}

TEST_F(ResourcesTest, AHostileAssetIsRefusedWithOneLineAndStandsInAsAMissingOne)
{
    WriteFile(root / "Sprites/huge.png", PngHeader(30000, 30000));
    // The header claims 500 frames at 1 Hz, more than eight minutes of sound from 1000 bytes of
    // data.
    WriteFile(root / "Sounds/slow.wav", Wav(1, 500));
    // One megabyte over the text limit, hence the 17 MB in the message below.
    WriteSparse(root / "LanguageXML.xml", "<texts/>", Resources::maxTextBytes + (1 << 20));
    struct Case {
        const char* file;
        const char* reason;
        std::function<bool()> standsIn; // loads and tells whether the missing asset's stand-in came
    };
    // Each entry pairs the exact reason with a load that checks the result. A sprite comes back as
    // a placeholder without a file, while sounds and texts come back null.
    const Case cases[] = {
        {"Sprites/huge.png", "its header claims 30000 x 30000 pixels, more than 4096 on a side; drawing a placeholder",
         [] {
             auto sprite = Resources::LoadSprite("Sprites/huge");
             return sprite && sprite->placeholder && sprite->file.empty();
         }},
        {"Sounds/slow.wav", "its sample rate of 1 Hz is outside 8000 to 192000 Hz", [] { return !Resources::LoadAudioClip("Sounds/slow"); }},
        {"LanguageXML.xml", "it is 17 MB, more than the 16 MB allowed", [] { return !Resources::LoadText("LanguageXML"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(c.standsIn());
        EXPECT_TRUE(c.standsIn()) << "and again, without a second line";
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(log, (root / c.file).string() + " refused: " + c.reason), 1) << log;
        // The empty piece counts all lines, so the refusal must be the only thing logged over both
        // loads.
        EXPECT_EQ(CountLines(log, ""), 1) << log;
    }
    ::testing::internal::CaptureStderr();
    std::vector<std::string> sounds;
    // The slow sound is left out of the list without a new line, since its refusal was already
    // logged in the loop above.
    for (auto& clip : Resources::LoadAllAudioClips("Sounds"))
        sounds.push_back(clip->path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/Music/space", "Sounds/coin", "Sounds/hit"}));
}

// The loads run in a child process. If one of them blocked on its FIFO, the alarm would kill the
// child after 20 seconds and the expected exit code 0 would not come. The pattern also fixes the
// order of the messages: && evaluates from left to right, so the sprite is refused first, then the
// sound, then the text.
TEST_F(ResourcesTest, AFifoInAnAssetsPlaceIsRefusedWithoutWaitingForAWriter)
{
    for (const char* name : {"Sprites/pipe.svg", "Sounds/pipe.wav", "pipe.xml"})
        ASSERT_EQ(mkfifo((root / name).c_str(), 0600), 0) << name;
    // In a child that a stuck read would leave to the alarm.
    EXPECT_EXIT(
        {
            alarm(20);
            auto sprite = Resources::LoadSprite("Sprites/pipe");
            std::exit(sprite->placeholder && !Resources::LoadAudioClip("Sounds/pipe") && !Resources::LoadText("pipe") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "pipe.svg refused: it is a FIFO, not a regular file.*pipe.wav refused: it is a FIFO, not a regular file.*"
        "pipe.xml refused: it is a FIFO, not a regular file");
}

// Uses no fixture, as it needs the real asset folder and no temporary tree. It clears Resources
// before and after, so that neither this test nor a later one sees assets loaded from another
// root.
TEST(ShippedAssetsTest, EveryAssetTheGameShipsIsWithinTheLimits)
{
    Application::SetDataPath(MOTHERLODE_DEFAULT_ASSETS);
    Resources::Clear();
    ::testing::internal::CaptureStderr();
    size_t sprites = Resources::LoadAllSprites("Sprites").size() + Resources::LoadAllSprites("Sprite").size();
    size_t sounds = Resources::LoadAllAudioClips("Sounds").size() + Resources::LoadAllAudioClips("Clips").size();
    bool texts = Resources::LoadText("levelsXML") && Resources::LoadText("LanguageXML");
    std::string log = ::testing::internal::GetCapturedStderr();
    Resources::Clear();
    Application::SetDataPath("");
    EXPECT_EQ(CountLines(log, "refused"), 0) << log;
    // Lower bounds on the counts keep the test from passing on a wrong or empty folder, where
    // nothing would be refused either.
    EXPECT_GT(sprites, 100u);
    EXPECT_GT(sounds, 30u);
    EXPECT_TRUE(texts);
}

}
