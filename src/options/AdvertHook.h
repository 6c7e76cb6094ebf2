#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>

// The advertising service's controller, on the advert canvas: the game's one contact with the
// platform's advert service. The phone build (--android) runs against a stand-in service that
// loads an advert at once and plays it to its end at once; the desktop has no service, so
// nothing loads there and a show request is only logged. Every request returns at once and
// never throws: whatever the service does, the extra the player was given stands.
class AdvertHook : public ComponentOf<AdvertHook> {
public:
    // Shows an advert; false when none could be shown. Swapped by tests and by a real service.
    using Player = std::function<bool(const std::string& extra)>;

    // Asks the service to load a full-screen video advert.
    void LoadFullScreenAD() noexcept;
    // Asks the service to load a rewarded video advert.
    void LoadRewardAD() noexcept;
    // Asks the service to show the loaded full-screen advert, watched for `extra`.
    void ShowFullScreenAD(const std::string& extra) noexcept;

    // Whether this platform has an advert service at all.
    static bool ServiceAvailable();
    // How many adverts the service was asked to show since the start (or the last ResetRequests).
    static int32_t requestCount();
    // How many full-screen adverts the service has loaded.
    static int32_t loadCount();
    static void ResetRequests();
    // Replaces the service's player; an empty one restores the stand-in.
    static void SetPlayer(Player player);

private:
    static bool PlayAdvert(const std::string& extra);

    bool fullScreenLoaded = false;

    static inline int32_t requests = 0;
    static inline int32_t loads = 0;
    static inline Player player;
};
