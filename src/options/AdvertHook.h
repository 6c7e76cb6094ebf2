#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where the game asks for a full-screen advert in exchange for an extra (a redraw of the relic
// cards, a second reinforcement call, extra diamonds). The caller grants its extra at the moment
// of the request, whatever the advert does: a request never fails and never throws.
// The desktop build has no advertising service: a request is logged and counted. The Android
// build (--android) runs the phone's flow against a stand-in service that loads and plays an
// advert at once: show the loaded advert, then load the next one for the following request.
class AdvertHook {
public:
    // Shows an advert; false when none could be shown. Swapped by tests and by a real service.
    using Player = std::function<bool(const std::string& extra)>;

    // Requests a full-screen advert for `extra`; returns at once.
    static void ShowFullScreenAD(const std::string& extra) noexcept;
    // Android only: asks for the next full-screen advert; elsewhere nothing.
    static void LoadFullScreenAD() noexcept;
    // How many adverts have been requested since the start (or the last ResetRequests).
    static int32_t requestCount();
    // How many adverts have been loaded on Android (the stand-in loads each at once).
    static int32_t loadCount();
    static void ResetRequests();
    // Replaces the advert service; an empty one restores the stand-in.
    static void SetPlayer(Player player);

private:
    static bool PlayAdvert(const std::string& extra);

    static inline int32_t requests = 0;
    static inline int32_t loads = 0;
    static inline bool loaded = false;
    static inline Player player;
};
