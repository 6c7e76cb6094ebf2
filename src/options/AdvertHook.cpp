/*
 * Answers advert requests with log lines and, where the platform has a service, a replaceable
 * player. Loading sets a flag that the next showing uses up, though a showing goes ahead without
 * it. The counters and the player are static, so they are shared by all instances, while the
 * loaded flag belongs to each one.
 */
#include "options/AdvertHook.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <exception>
#include <utility>

void AdvertHook::LoadFullScreenAD() noexcept
{
    if (!ServiceAvailable()) {
        LogInfo("No advert service on this platform; no full-screen advert is loaded");
        return;
    }
    ++loads;
    fullScreenLoaded = true;
    LogInfo("Full-screen advert loaded (stand-in service)");
}

void AdvertHook::LoadRewardAD() noexcept
{
    LogInfo(ServiceAvailable() ? "Rewarded advert loaded (stand-in service)"
                               : "No advert service on this platform; no rewarded advert is loaded");
}

void AdvertHook::ShowFullScreenAD(const std::string& extra) noexcept
{
    // Counted before any check, so requests without a service count too.
    ++requests;
    // The player may throw, and an exception leaving a noexcept function would end the program.
    try {
        if (!ServiceAvailable()) {
            LogInfo("Advert requested for \"" + extra + "\"; no advert service, the extra is granted");
            return;
        }
        if (!fullScreenLoaded)
            LogInfo("Advert for \"" + extra + "\" requested before one was loaded; showing is tried anyway");
        // Cleared before playing, so a failed showing uses up the load as well.
        fullScreenLoaded = false;
        // An empty player tests false, which selects the built-in PlayAdvert.
        const bool shown = player ? player(extra) : PlayAdvert(extra);
        if (!shown)
            LogError("Advert for \"" + extra + "\" could not be shown; the extra is granted all the same");
    } catch (const std::exception& failure) {
        LogError("Advert for \"" + extra + "\" failed (" + failure.what() + "); the extra is granted all the same");
    } catch (...) {
        LogError("Advert for \"" + extra + "\" failed; the extra is granted all the same");
    }
}

bool AdvertHook::ServiceAvailable() { return Application::platformIsAndroid(); }

bool AdvertHook::PlayAdvert(const std::string& extra)
{
    LogInfo("Full-screen advert for \"" + extra + "\" shown and finished (stand-in service)");
    return true;
}

int32_t AdvertHook::requestCount() { return requests; }

int32_t AdvertHook::loadCount() { return loads; }

void AdvertHook::ResetRequests()
{
    // Resets the counters alone; a replaced player stays in place.
    requests = 0;
    loads = 0;
}

void AdvertHook::SetPlayer(Player replacement) { player = std::move(replacement); }
