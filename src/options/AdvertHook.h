#pragma once

#include <cstdint>
#include <string>

// Where the game asks for a full-screen advert in exchange for an extra (a redraw of the relic
// cards, a second reinforcement call, extra diamonds). No advertising service is built in: a
// request is logged and counted, and the caller grants its extra at the moment of the request.
class AdvertHook {
public:
    // Requests a full-screen advert for `extra`; returns at once.
    static void ShowFullScreenAD(const std::string& extra);
    // How many adverts have been requested since the start (or the last ResetRequests).
    static int32_t requestCount();
    static void ResetRequests();

private:
    static inline int32_t requests = 0;
};
