/*
 * Looks up game resources by path and caches what it finds in one process-wide store. Templates
 * and data assets come from registrations made in code, while sprites, sounds and texts come from
 * files under the data path, where the extension is added by the lookup. Each public call that
 * takes a path checks it with IsSafePath before touching the store or the disk. The folder
 * variants list the matching paths and pass files and templates through the single loaders, so
 * both share one cache. Clear drops what was loaded but keeps what was registered.
 */
#include "engine/assets/Resources.h"

#include "engine/app/Application.h"
#include "engine/assets/PictureFile.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/MappedFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Sprites are authored at this many pixels per world unit.
constexpr float pixelsPerUnit = 100;

// State behind all the Resources calls. Templates are held as handles because their objects live
// in templateScene; a handle whose object is gone gives null, and LoadTemplate then builds it
// again.
struct Store {
    std::map<std::string, Resources::TemplateBuilder> builders;
    std::unique_ptr<Scene> templateScene;
    std::map<std::string, Handle<GameObject>> templates;
    // Paths whose builder is running now, which lets LoadTemplate notice a template that loads
    // itself, directly or through another one.
    std::set<std::string> building;
    // Holds no nulls, unlike the clips and texts: a path without a usable file is stored as a
    // placeholder sprite.
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> clips; // null: missing (reported once)
    std::map<std::string, std::shared_ptr<TextAsset>> texts; // null: missing (reported once)
    std::map<std::string, std::shared_ptr<DataAsset>> assets;
    // Keys carry a prefix for their kind, so a template and a data asset missing under the same
    // path are each reported.
    std::set<std::string> reported;
};

// The store is created at the first call, so registrations made while other source files' static
// objects are being initialised find it ready.
Store& TheStore()
{
    static Store store;
    return store;
}

// Logs a problem with a path once per run (until Clear).
void ReportOnce(const std::string& key, const std::string& message)
{
    if (TheStore().reported.insert(key).second)
        LogError(message);
}

// Writes control characters as hex, so a newline becomes \x0a and cannot break up a log line. The
// loop variable has to be unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative
// and count as below 0x20.
std::string Printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Gives back false so that a check can log and fail in one return statement. It logs at every
// call, not once per path as ReportOnce does.
bool Reject(const char* what, const std::string& text, const std::string& reason)
{
    LogError(std::string("resource ") + what + " \"" + Printable(text) + "\" rejected: " + reason);
    return false;
}

// Gives "gold" for "relics/gold", and the whole text when it has no slash.
std::string LastPiece(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Lets callers write "relics/" for "relics", since IsSafePath refuses a trailing slash. A lone "/"
// becomes empty and is refused there.
std::string FolderArgument(std::string folder)
{
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The slash is tested as well as the prefix, so "relics" holds "relics/gold" and "relics/old/ring"
// but not "relicsOld/ring". The folder's own path does not count.
bool InFolder(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Appends the extension instead of replacing one, so "ring.v2" becomes "ring.v2.svg". The path
// must have passed IsSafePath: joined to the data path, an absolute one would replace it.
fs::path FileOf(const std::string& path, const char* extension)
{
    return fs::path(Application::dataPath()) / (path + extension);
}

// Anything but a folder is taken as a file here, so that whatever stands in an asset's place
// (a FIFO, a device) is refused by the reader with a reason instead of passing for missing.
bool FileLike(const fs::path& path)
{
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

// The first of path + extension that exists in the asset tree, or an empty path.
template <size_t N>
fs::path FindFile(const std::string& path, const std::array<const char*, N>& extensions)
{
    // The order of the array decides: with both ring.svg and ring.png present, ring.svg is used.
    for (const char* extension : extensions) {
        fs::path file = FileOf(path, extension);
        if (FileLike(file))
            return file;
    }
    return {};
}

// Resource paths ("<folder>/<name>") of the files in a folder of the asset tree with one of the
// extensions, subfolders included, sorted; a name found with two extensions is listed once.
template <size_t N>
std::set<std::string> FilesInFolder(const std::string& folder, const std::array<const char*, N>& extensions)
{
    std::set<std::string> found;
    fs::path root = fs::path(Application::dataPath()) / folder;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        LogInfo("no folder \"" + root.string() + "\" in the assets");
        return found;
    }
    // An error while walking ends the loop without throwing, and the names found so far are
    // returned.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!FileLike(it->path()))
            continue;
        std::string extension = it->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            continue;
        fs::path relative = it->path().lexically_relative(root);
        // Takes off the last extension only, so "ring.v2.svg" is listed as "ring.v2", the path
        // FindFile turns back into the same file.
        relative.replace_extension();
        found.insert(folder + "/" + relative.generic_string());
    }
    return found;
}

// An SVG length in pixels ("64", "64px", "48pt", "2in"); false for relative units like "%".
bool SvgLength(const char* text, float& pixels)
{
    char* end = nullptr;
    float value = std::strtof(text, &end);
    // A missing attribute reads as an empty text and fails here. Written as a negated comparison,
    // the test refuses NaN along with zero and negative lengths.
    if (end == text || !(value > 0))
        return false;
    std::string unit(end);
    unit.erase(std::remove(unit.begin(), unit.end(), ' '), unit.end());
    // Based on 96 pixels to the inch: "48pt" gives 48 * 96 / 72 = 64 pixels.
    static const std::map<std::string, float> perUnit{
        {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54f}, {"mm", 9.6f / 2.54f},
    };
    auto it = perUnit.find(unit);
    if (it == perUnit.end())
        return false;
    pixels = value * it->second;
    return true;
}

// The root's "data-raster-limit": the longest side, in pixels, that the picture is worth
// rasterising at (soft gradients only). 0 without one; a value that is not a positive whole
// number is logged and ignored.
int SvgRasterLimit(const pugi::xml_node& svg, const fs::path& file)
{
    pugi::xml_attribute limit = svg.attribute("data-raster-limit");
    if (!limit)
        return 0;
    const char* text = limit.value();
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // Anything after the number, as in "512px", is refused, and so is a value over 65536. A number
    // too large for long is clamped by strtol to its maximum and falls under the same limit.
    if (end == text || *end != '\0' || value <= 0 || value > 1 << 16) {
        LogError("sprite file " + file.string() + ": data-raster-limit \"" + text +
                 "\" is not a positive number of pixels; drawing it at full size");
        return 0;
    }
    return static_cast<int>(value);
}

// The size of an SVG's root element in pixels, from width/height or else the viewBox, and its
// raster limit.
bool SvgSize(const PictureFile& picture, const fs::path& file, Vector2& pixels, int& rasterLimit)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(picture.data(), picture.size()))
        return false;
    pugi::xml_node svg = doc.document_element();
    // Read before the size, so the limit is kept even when no size can be found.
    rasterLimit = SvgRasterLimit(svg, file);
    float w = 0, h = 0;
    // Both lengths must be usable. With width="100%" the viewBox decides both sides, overwriting a
    // width that was already parsed.
    if (SvgLength(svg.attribute("width").value(), w) && SvgLength(svg.attribute("height").value(), h)) {
        pixels = {w, h};
        return true;
    }
    std::string box = svg.attribute("viewBox").value();
    // A viewBox may separate its numbers with commas or spaces: "0,0 64,32" becomes "0 0 64 32"
    // and gives 64 x 32.
    std::replace(box.begin(), box.end(), ',', ' ');
    std::istringstream in(box);
    float minX, minY;
    if (in >> minX >> minY >> w >> h && w > 0 && h > 0) {
        pixels = {w, h};
        return true;
    }
    return false;
}

// The order in these three lists is the order of preference when a name exists with both
// extensions.
constexpr std::array<const char*, 2> spriteExtensions{".svg", ".png"};
constexpr std::array<const char*, 2> audioExtensions{".wav", ".ogg"};
constexpr std::array<const char*, 2> textExtensions{".xml", ".txt"};

}

// Checks the text alone and does not look at the disk. The empty case comes first because front()
// needs at least one character.
bool Resources::IsSafePath(const std::string& path)
{
    if (path.empty())
        return Reject("path", path, "it is empty");
    if (path.find('\0') != std::string::npos)
        return Reject("path", path, "it contains a NUL character");
    if (path.find('\\') != std::string::npos)
        return Reject("path", path, "it contains a backslash; resource paths use '/'");
    if (path.front() == '/')
        return Reject("path", path, "it is absolute; resource paths are relative to the asset folder");
    if (path.find(':') != std::string::npos)
        return Reject("path", path, "it contains ':' (a drive or a scheme)");
    size_t start = 0;
    // Takes the path one piece at a time and compares whole pieces, so "a/..b" passes while
    // "a/../b" does not. A trailing slash leaves an empty last piece, which is refused.
    for (;;) {
        size_t slash = path.find('/', start);
        std::string piece = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (piece.empty())
            return Reject("path", path, "it has an empty piece (\"//\" or a trailing '/')");
        if (piece == "..")
            return Reject("path", path, "it contains \"..\", which would leave the asset folder");
        if (piece == ".")
            return Reject("path", path, "it contains a \".\" piece");
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

// For a single name without folders. Dots inside are fine: "a..b" passes, as only the exact names
// "." and ".." are refused.
bool Resources::IsSafeName(const std::string& name)
{
    if (name.empty())
        return Reject("name", name, "it is empty");
    if (name.find('\0') != std::string::npos)
        return Reject("name", name, "it contains a NUL character");
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return Reject("name", name, "a name may not contain a path separator");
    if (name.find(':') != std::string::npos)
        return Reject("name", name, "it contains ':'");
    if (name == "." || name == "..")
        return Reject("name", name, "it names a folder, not an asset");
    return true;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder)
{
    if (!IsSafePath(path))
        return;
    if (!builder) {
        LogError("template \"" + path + "\" registered without a builder; ignored");
        return;
    }
    Store& store = TheStore();
    if (auto built = store.templates.find(path); built != store.templates.end()) {
        // A new builder replaces the old template; it is built again on its next load.
        if (GameObject* old = built->second.get()) {
            // The old object goes at once, so a pointer that LoadTemplate gave for this path must
            // not be kept across a new registration.
            store.templateScene->Destroy(*old);
            store.templateScene->FlushDestroyed();
        }
        store.templates.erase(built);
    }
    store.builders[path] = std::move(builder);
}

// Returns the built template if its object still exists, else runs the registered builder on a
// fresh root and remembers the result. Null means an unsafe path, no builder, or a template that
// is loading itself.
const GameObject* Resources::LoadTemplate(const std::string& path)
{
    if (!IsSafePath(path))
        return nullptr;
    Store& store = TheStore();
    if (auto built = store.templates.find(path); built != store.templates.end()) {
        if (GameObject* object = built->second.get())
            return object;
    }
    auto entry = store.builders.find(path);
    if (entry == store.builders.end()) {
        ReportOnce("template:" + path, "no template is registered under \"" + path + "\"");
        return nullptr;
    }
    // The path gets into templates only after its builder returns, so without this test a template
    // A that loads B, which loads A, would recurse without end.
    if (store.building.count(path)) {
        LogError("template \"" + path + "\" loads itself while it is being built; nothing is loaded");
        return nullptr;
    }
    // Created on first need, and again after Clear has dropped it.
    if (!store.templateScene)
        store.templateScene = std::make_unique<Scene>("Templates", Scene::Kind::TemplateStore);
    // The builder may create objects through the active scene or copy other templates into its
    // tree: both must land in the template store.
    TemplateBuilder builder = entry->second;
    store.building.insert(path);
    Scene* outer = Scene::Active();
    Scene::SetActive(store.templateScene.get());
    GameObject& root = store.templateScene->CreateObject(LastPiece(path));
    // Runs a copy of the builder, so one that registers its own path again does not replace the
    // function while it is running.
    builder(root);
    // Hands the active scene back to whichever was active before; with nested templates that is
    // the template store itself, until the outermost build ends.
    Scene::SetActive(outer);
    store.building.erase(path);
    store.templates[path] = Handle<GameObject>(&root);
    return &root;
}

std::vector<const GameObject*> Resources::LoadAllTemplates(const std::string& folderPath)
{
    std::vector<const GameObject*> out;
    std::string folder = FolderArgument(folderPath);
    if (!IsSafePath(folder))
        return out;
    // Paths are gathered before anything is built, because a builder may register more templates,
    // which should not change the list being walked. The map keeps them sorted by path.
    std::vector<std::string> paths;
    for (auto& [path, builder] : TheStore().builders) {
        if (InFolder(path, folder))
            paths.push_back(path);
    }
    for (const std::string& path : paths) {
        if (const GameObject* t = LoadTemplate(path))
            out.push_back(t);
    }
    return out;
}

// Null comes back only for an unsafe path; a missing or refused file gives a sprite marked as
// placeholder. No pixels are decoded here: the sprite gets the file's name and its size in world
// units.
std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path)
{
    if (!IsSafePath(path))
        return nullptr;
    Store& store = TheStore();
    if (auto it = store.sprites.find(path); it != store.sprites.end())
        return it->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    fs::path file = FindFile(path, spriteExtensions);
    Vector2 pixels;
    if (file.empty()) {
        sprite->placeholder = true;
        LogError("sprite \"" + path + "\" not found (no " + FileOf(path, ".svg").string() +
                 " or .png); drawing a placeholder");
    } else if (PictureFile picture(file.string()); !picture.error().empty()) {
        sprite->placeholder = true;
        LogError("sprite file " + file.string() + " refused: " + picture.error() + "; drawing a placeholder");
    } else {
        sprite->file = file.string();
        pixels = {static_cast<float>(picture.width()), static_cast<float>(picture.height())};
        // A PNG already has its size from the header. An SVG reports 0 x 0 there, so SvgSize must
        // fill in pixels; a 256 x 128 picture then measures 2.56 x 1.28 units.
        bool sized = !picture.svg() || SvgSize(picture, file, pixels, sprite->rasterLimit);
        if (sized)
            sprite->size = {pixels.x / pixelsPerUnit, pixels.y / pixelsPerUnit};
        else
            LogError("sprite file " + sprite->file + " has no readable size; using 1 x 1 units");
    }
    // Placeholders are cached too, so a missing file is searched for and logged once until Clear.
    store.sprites[path] = sprite;
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(const std::string& folderPath)
{
    std::vector<std::shared_ptr<Sprite>> out;
    std::string folder = FolderArgument(folderPath);
    if (!IsSafePath(folder))
        return out;
    // Lists files on disk, not sprites loaded so far. A refused file is still in the result, as a
    // placeholder; a file whose name IsSafePath rejects is left out.
    for (const std::string& path : FilesInFolder(folder, spriteExtensions)) {
        if (auto sprite = LoadSprite(path))
            out.push_back(sprite);
    }
    return out;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path)
{
    if (!IsSafePath(path))
        return nullptr;
    Store& store = TheStore();
    if (auto it = store.clips.find(path); it != store.clips.end())
        return it->second;
    fs::path file = FindFile(path, audioExtensions);
    if (file.empty()) {
        LogError("sound \"" + path + "\" not found (no " + FileOf(path, ".wav").string() + " or .ogg)");
        // Stores a null entry, which differs from no entry: the next call finds it above and
        // returns null without searching or logging again.
        store.clips[path] = nullptr;
        return nullptr;
    }
    SoundFile sound(file.string());
    if (!sound.error().empty()) {
        LogError("sound file " + file.string() + " refused: " + sound.error() + "; \"" + path + "\" stays silent");
        store.clips[path] = nullptr;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->file = file.string();
    clip->length = sound.length();
    // Unlike a refused file, a sound without a usable length is still cached and returned.
    if (!(clip->length > 0))
        LogError("sound file " + clip->file + " has no readable length; taking it as 0 s");
    store.clips[path] = clip;
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllAudioClips(const std::string& folderPath)
{
    std::vector<std::shared_ptr<AudioClip>> out;
    std::string folder = FolderArgument(folderPath);
    if (!IsSafePath(folder))
        return out;
    // Missing or refused sounds give null and are left out, so the result may be shorter than the
    // folder's listing.
    for (const std::string& path : FilesInFolder(folder, audioExtensions)) {
        if (auto clip = LoadAudioClip(path))
            out.push_back(clip);
    }
    return out;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path)
{
    if (!IsSafePath(path))
        return nullptr;
    Store& store = TheStore();
    if (auto it = store.texts.find(path); it != store.texts.end())
        return it->second;
    fs::path file = FindFile(path, textExtensions);
    if (file.empty()) {
        LogError("text \"" + path + "\" not found (looked for " + FileOf(path, ".xml").string() + " and .txt)");
        store.texts[path] = nullptr;
        return nullptr;
    }
    MappedFile bytes(file.string(), maxTextBytes);
    if (!bytes.error().empty()) {
        LogError("text file " + file.string() + " refused: " + bytes.error() + "; \"" + path + "\" is taken as missing");
        store.texts[path] = nullptr;
        return nullptr;
    }
    // std::string must not be built from a null pointer, so the null case gets an empty literal
    // instead.
    std::string text(bytes.data() ? bytes.data() : "", bytes.size());
    // Drops a UTF-8 byte order mark so that the text begins with its first real character. A text
    // shorter than three bytes simply compares unequal.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    auto asset = std::make_shared<TextAsset>();
    asset->path = path;
    asset->text = std::move(text);
    store.texts[path] = asset;
    return asset;
}

void Resources::RegisterAsset(const std::string& path, std::shared_ptr<DataAsset> asset)
{
    if (!IsSafePath(path))
        return;
    if (!asset) {
        LogError("data asset \"" + path + "\" registered as null; ignored");
        return;
    }
    // Only an unnamed asset takes its name from the path, so one object registered under two paths
    // keeps the name from the first.
    if (asset->name.empty())
        asset->name = LastPiece(path);
    // A later registration under the same path replaces the earlier asset; holders of the old
    // pointer keep it alive.
    TheStore().assets[path] = std::move(asset);
}

std::shared_ptr<DataAsset> Resources::LoadDataAsset(const std::string& path)
{
    if (!IsSafePath(path))
        return nullptr;
    Store& store = TheStore();
    auto it = store.assets.find(path);
    // Nothing is looked up on disk: an asset has to be registered before it is loaded.
    if (it == store.assets.end()) {
        ReportOnce("asset:" + path, "no data asset is registered under \"" + path + "\"");
        return nullptr;
    }
    return it->second;
}

std::vector<std::shared_ptr<DataAsset>> Resources::LoadAllDataAssets(const std::string& folderPath)
{
    std::vector<std::shared_ptr<DataAsset>> out;
    std::string folder = FolderArgument(folderPath);
    if (!IsSafePath(folder))
        return out;
    // Entries come in path order and are not null, since RegisterAsset refuses null.
    for (auto& [path, asset] : TheStore().assets) {
        if (InFolder(path, folder))
            out.push_back(asset);
    }
    return out;
}

// Builders and data assets stay, because nothing here could load them again, so templates are
// rebuilt at their next load. Template pointers must not be used after this. Sprites, clips and
// texts still held elsewhere live on, but the next load makes new objects.
void Resources::Clear()
{
    Store& store = TheStore();
    store.templates.clear();
    store.building.clear();
    store.templateScene.reset();
    store.sprites.clear();
    store.clips.clear();
    store.texts.clear();
    // Lets problems that were already reported be logged once more.
    store.reported.clear();
}
