#include "options/AdvertHook.h"

#include "platform/Log.h"

void AdvertHook::ShowFullScreenAD(const std::string& extra)
{
    ++requests;
    LogInfo("Advert requested for \"" + extra + "\"; no advert service, the extra is granted");
}

int32_t AdvertHook::requestCount() { return requests; }

void AdvertHook::ResetRequests() { requests = 0; }
