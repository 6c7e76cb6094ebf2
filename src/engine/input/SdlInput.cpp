/*
 * Translates SDL events into calls on the shared Input state. Handle maps keys through KeyOf and
 * converts mouse and finger coordinates to one pixel space with the sizes from SetSizes, so those
 * must be current before pointer events arrive. Mouse and touch both drive the same pointer and
 * button 0, and the tracked finger is remembered between events.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

void SdlInput::SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight)
{
    pixelsX = static_cast<float>(drawableWidth);
    pixelsY = static_cast<float>(drawableHeight);
    // A 2560 pixel drawable in a 1280 point window gives 2 pixels per point; a window size of zero
    // or less falls back to 1.
    perPointX = windowWidth > 0 ? pixelsX / static_cast<float>(windowWidth) : 1;
    perPointY = windowHeight > 0 ? pixelsY / static_cast<float>(windowHeight) : 1;
}

KeyCode SdlInput::KeyOf(int32_t key)
{
    // Relies on both SDL and KeyCode numbering the letters consecutively: SDLK_c is 2 past SDLK_a,
    // so it maps to A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape; // a phone's back button
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}

void SdlInput::Handle(const SDL_Event& e)
{
    auto mouseAt = [&](int x, int y) {
        // SDL counts y downwards from the top, so it is subtracted from the height: at 720 pixels
        // and a ratio of 1, y = 20 becomes 700.
        Input::MovePointer({static_cast<float>(x) * perPointX, pixelsY - static_cast<float>(y) * perPointY});
    };
    // Finger coordinates are fractions of the window, so they scale by the drawable size directly:
    // x = 0.5 of 1280 is 640.
    auto fingerAt = [&](float x, float y) { Input::MovePointer({x * pixelsX, (1 - y) * pixelsY}); };
    // Other buttons become -1, which Input rejects as out of range.
    auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode key = KeyOf(e.key.keysym.sym);
        if (key == KeyCode::None || e.key.repeat)
            break;
        if (e.type == SDL_KEYDOWN)
            Input::PressKey(key);
        else
            Input::ReleaseKey(key);
        break;
    }
    case SDL_TEXTINPUT:
        Input::AddText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            mouseAt(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        // The pointer moves first, so a press is never paired with the position of an earlier
        // event.
        mouseAt(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Input::PressButton(button(e.button.button));
        else
            Input::ReleaseButton(button(e.button.button));
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign; negating it keeps positive as away from the
        // player.
        Input::Scroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
    case SDL_FINGERDOWN:
        // Skips touches that SDL makes from the mouse, and further fingers while one is tracked.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown)
            break;
        fingerDown = true;
        finger = e.tfinger.fingerId;
        fingerAt(e.tfinger.x, e.tfinger.y);
        Input::PressButton(0);
        break;
    case SDL_FINGERMOTION:
        if (fingerDown && e.tfinger.fingerId == finger)
            fingerAt(e.tfinger.x, e.tfinger.y);
        break;
    case SDL_FINGERUP:
        // Another finger lifting leaves the button held. Once the tracked one lifts, a finger
        // still resting does not take over; the next finger down does.
        if (fingerDown && e.tfinger.fingerId == finger) {
            fingerAt(e.tfinger.x, e.tfinger.y);
            Input::ReleaseButton(0);
            fingerDown = false;
        }
        break;
    default:
        break;
    }
}
