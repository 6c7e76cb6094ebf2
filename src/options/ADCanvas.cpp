/*
 * Passes advert requests from the game to the AdvertHook on the same object and times the
 * preloads. Start schedules the first load, and each showing schedules the next one.
 * RequestFullScreenAD is the static way in and copes with a scene that has no canvas. A missing
 * controller is tolerated throughout: calls then log or do nothing.
 */
#include "options/ADCanvas.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"

#include <sstream>

void ADCanvas::Awake()
{
    instance = this;
    example = GetComponent<AdvertHook>();
    if (!example)
        LogError("The advert canvas has no advert controller: no advert will load or show");
    if (GameObject* tools = developerTools.get())
        tools->SetActive(Application::developerMode());
    if (Button* button = testButton.get()) {
        // The listener holds a handle instead of a raw pointer, so a click after the canvas is
        // gone does nothing.
        const Handle<ADCanvas> self = this;
        button->onClick.AddListener([self] {
            if (ADCanvas* canvas = self.get())
                canvas->LoadButtonClick();
        });
    }
}

void ADCanvas::Start()
{
    adChance = -0.5f;
    ShowChance();
    Invoke(&ADCanvas::LoadFullScreenAD, firstLoadDelay, loadKey);
}

void ADCanvas::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ADCanvas::LoadFullScreenAD()
{
    // This test guards the scheduled preloads; LoadButtonClick goes straight to the service and
    // skips it.
    if (!Application::platformIsAndroid())
        return;
    if (AdvertHook* service = example.get())
        service->LoadFullScreenAD();
}

void ADCanvas::ShowFullScreenAD(const std::string& extra)
{
    if (AdvertHook* service = example.get())
        service->ShowFullScreenAD(extra);
    else
        LogInfo("Advert requested for \"" + extra + "\" with no advert controller; the extra is granted");
    // Scheduled whether or not an advert was shown, even with no controller.
    Invoke(&ADCanvas::LoadFullScreenAD, reloadDelay, loadKey);
    adChance = 0;
    ShowChance();
}

void ADCanvas::LoadRewardAD()
{
    if (AdvertHook* service = example.get())
        service->LoadRewardAD();
}

void ADCanvas::LoadButtonClick()
{
    if (AdvertHook* service = example.get())
        service->LoadFullScreenAD();
}

void ADCanvas::WaveClean(int waveIndex) { clearedWave = waveIndex; }

void ADCanvas::RequestFullScreenAD(const std::string& extra)
{
    if (instance)
        instance->ShowFullScreenAD(extra);
    else
        LogInfo("Advert requested for \"" + extra + "\" in a scene without an advert canvas; the extra is granted");
}

void ADCanvas::ShowChance()
{
    if (Text* label = adChanceText.get()) {
        std::ostringstream shown;
        // A stream prints -0.5 as "-0.5", where std::to_string would give "-0.500000".
        shown << adChance;
        label->text = shown.str();
    }
}
