/*
 * Finds the folders the game reads assets from and saves into, and carries a request to quit from
 * a button or a signal to the hooks that must run before the end. Both folders are looked up in
 * the same order: a path set by the program, an environment variable, then a default. The outcome
 * of checking the save folder is kept in static fields until the choice changes or the folder
 * disappears. A signal only raises a flag, which IsQuitRequested, polled by the frame loop, turns
 * into Quit. The shared state has no lock.
 */
#include "engine/app/Application.h"

#include "engine/app/UserDataFolder.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "/saves//" becomes "/saves", while "/" stays as it is: the size test keeps the root and also
// protects back() from an empty string.
std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An unset variable and an empty one give the same answer, so callers need to test only for empty.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? WithoutTrailingSlash(value) : std::string();
}

// The type the language allows a signal handler to write; volatile makes the frame loop read it
// afresh.
volatile std::sig_atomic_t quitSignalled = 0;

// Does no more than raise the flag, since logging and running hooks are not allowed inside a
// handler. The default action is restored for this signal alone: after a SIGINT, a first SIGTERM
// is still caught.
void OnQuitSignal(int signal)
{
    quitSignalled = 1;
    std::signal(signal, SIG_DFL);
}

// The per-user folder, with an earlier version's saves moved into it at the first call. "" when
// there is no home to keep it in.
const std::string& DefaultDataFolder()
{
    // Worked out once per process, so the takeover and the error message happen once, and later
    // changes to these variables go unnoticed.
    static const std::string path = [] {
        const std::string home = UserDataFolder::DataHome(Environment("XDG_DATA_HOME"), Environment("HOME"));
        if (home.empty()) {
            LogError("there is no per-user data folder (neither $XDG_DATA_HOME nor $HOME is set); start with "
                     "--data-dir <folder> to save");
            return std::string();
        }
        return UserDataFolder::TakeOver(UserDataFolder::OldIn(home), UserDataFolder::In(home));
    }();
    return path;
}

// Creates the folder if needed; the reason it cannot hold saves at all, or "".
std::string WhyUnusable(const fs::path& folder)
{
    std::error_code error;
    // A folder that already exists is not an error here.
    fs::create_directories(folder, error);
    if (error)
        return "it cannot be created (" + error.message() + ")";
    if (!fs::is_directory(folder, error))
        return "it is not a folder";
    // A folder that cannot be entered (mode 000) neither gives its saves nor takes new ones.
    if (::access(folder.c_str(), X_OK) != 0)
        return std::string("its files cannot be reached (") + std::strerror(errno) + ")";
    return {};
}

// Writes a probe file into the folder and removes it again; the reason it failed, or "".
std::string WhyNotWritable(const fs::path& folder)
{
    fs::path probe = folder / ".motherlode-write-probe";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        // Flushing pushes the bytes out before the stream is tested; otherwise a full disk might
        // show only at closing, after the result was taken.
        out.flush();
        written = static_cast<bool>(out);
    }
    std::error_code error;
    // The stream is closed by now. A failed removal is ignored, as only the writing decides the
    // answer.
    fs::remove(probe, error);
    return written ? std::string() : "files cannot be written in it";
}

}

std::string Application::persistentDataPath()
{
    std::string wanted = !persistentOverride.empty() ? persistentOverride : Environment("MOTHERLODE_DATA_DIR");
    if (wanted.empty())
        wanted = DefaultDataFolder();
    // The kept answer holds while the same folder is wanted. A failure is kept too, so it is
    // logged once and not at each call; a folder deleted meanwhile is checked, and created, again.
    if (persistentChecked && wanted == persistentWanted) {
        std::error_code error;
        if (persistentResolved.empty() || fs::is_directory(persistentResolved, error))
            return persistentResolved;
    }
    persistentChecked = true;
    persistentWanted = wanted;
    persistentResolved.clear();
    persistentWritable = false;
    if (wanted.empty())
        return persistentResolved;
    std::error_code error;
    // Made absolute so that a later change of working directory does not move the saves.
    fs::path folder = fs::absolute(wanted, error);
    if (error)
        folder = wanted;
    std::string why = WhyUnusable(folder);
    if (!why.empty()) {
        LogError("the data folder \"" + folder.string() + "\" is unusable: " + why +
                 "; progress and options will not be saved (choose another with --data-dir)");
        return persistentResolved;
    }
    persistentResolved = folder.string();
    // The path is already set, so a failed probe affects only the writable flag and old saves can
    // still be read.
    why = WhyNotWritable(folder);
    persistentWritable = why.empty();
    if (!persistentWritable)
        LogError("the data folder \"" + folder.string() + "\" is read-only: " + why +
                 "; the saves in it are read, but nothing is saved this run");
    return persistentResolved;
}

bool Application::persistentDataWritable()
{
    // The call on the left must come first: it refreshes the flag read on the right.
    return !persistentDataPath().empty() && persistentWritable;
}

std::string Application::dataPath()
{
    if (!dataOverride.empty())
        return dataOverride;
    std::string fromEnvironment = Environment("MOTHERLODE_ASSETS");
    if (!fromEnvironment.empty())
        return fromEnvironment;
    // The default is searched for once, while the override and the variable above are looked at on
    // each call.
    static const std::string installed = [] {
        char* base = SDL_GetBasePath();
        // SDL's path ends with a separator, so names can be appended directly. If it is unknown,
        // the last fallback becomes "assets" in the working directory.
        const std::string executableFolder = base ? base : "";
        SDL_free(base);
        std::error_code error;
#ifdef MOTHERLODE_INSTALLED_ASSETS
        if (!executableFolder.empty()) {
            // Normalising removes the steps upward: "/usr/bin/" with "../share/motherlode" gives
            // "/usr/share/motherlode".
            const fs::path shared = (fs::path(executableFolder) / MOTHERLODE_INSTALLED_ASSETS).lexically_normal();
            if (fs::is_directory(shared, error))
                return WithoutTrailingSlash(shared.string());
        }
#endif
#ifdef MOTHERLODE_DEFAULT_ASSETS
        if (fs::is_directory(MOTHERLODE_DEFAULT_ASSETS, error))
            return std::string(MOTHERLODE_DEFAULT_ASSETS);
#endif
        return executableFolder + "assets";
    }();
    return installed;
}

std::string Application::streamingAssetsPath()
{
    return dataPath() + "/StreamingAssets";
}

void Application::SetPersistentDataPath(const std::string& path)
{
    persistentOverride = WithoutTrailingSlash(path);
    // Forces a fresh check, even for the same path.
    persistentChecked = false;
}

void Application::SetDataPath(const std::string& path)
{
    dataOverride = WithoutTrailingSlash(path);
}

void Application::Quit()
{
    if (quitRequested)
        return;
    // Set before the hooks run, so a hook that calls Quit itself returns at once instead of
    // starting them again.
    quitRequested = true;
    // A hook may take hooks off while they run: each is looked up again before it runs.
    std::vector<int> ids;
    // Only hooks present now are run; one added by a running hook is not.
    for (const auto& entry : quitHooks)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto entry = std::find_if(quitHooks.begin(), quitHooks.end(), [id](const auto& e) { return e.first == id; });
        if (entry != quitHooks.end()) {
            // Run from a copy, because a hook may remove itself and so destroy the stored function
            // in mid-call.
            const std::function<void()> hook = entry->second;
            hook();
        }
    }
}

bool Application::IsQuitRequested()
{
    if (quitSignalled && !quitRequested) {
        LogInfo("asked to quit by a signal");
        Quit();
    }
    return quitRequested;
}

// Does not catch signals again: one that has already arrived keeps its default action until
// CatchQuitSignals is called.
void Application::ClearQuit()
{
    quitRequested = false;
    quitSignalled = 0;
}

int Application::AddQuitHook(std::function<void()> hook)
{
    // Ids count up from 1 and are not reused, so removing an old id cannot take off a newer hook.
    quitHooks.emplace_back(++lastQuitHook, std::move(hook));
    return lastQuitHook;
}

void Application::RemoveQuitHook(int id)
{
    std::erase_if(quitHooks, [id](const auto& entry) { return entry.first == id; });
}

void Application::CatchQuitSignals()
{
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

std::vector<std::string> Application::PreferredLocales()
{
    if (localesOverride)
        return *localesOverride;
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // SDL ends the list with an entry whose language is null. "en" with "US" gives "en_US"; "fr"
    // without a country stays "fr".
    for (const SDL_Locale* at = list; at && at->language; ++at)
        locales.push_back(std::string(at->language) + (at->country ? std::string("_") + at->country : std::string()));
    // The strings were copied above, and freeing a null list is harmless.
    SDL_free(list);
    return locales;
}
