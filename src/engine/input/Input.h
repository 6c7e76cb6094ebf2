#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>

// Keys and the one pointer (mouse or first touch), polled by the game. "Down" and "Up" are true
// only in the frame the change happened. The platform layer (or a test) feeds the events and
// calls NextFrame between frames. Pointer positions are in screen pixels, (0, 0) bottom left.
struct InputState {
    bool held;
    bool down;
    bool up;
};

class Input {
public:
    static bool GetKey(KeyCode key) { return keys[Index(key)].held; }
    static bool GetKeyDown(KeyCode key) { return keys[Index(key)].down; }
    static bool GetKeyUp(KeyCode key) { return keys[Index(key)].up; }
    // Button 0 is the primary button or a touch, 1 the right button, 2 the middle one.
    static bool GetMouseButton(int button) { return Valid(button) && buttons[button].held; }
    static bool GetMouseButtonDown(int button) { return Valid(button) && buttons[button].down; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && buttons[button].up; }
    static Vector2 mousePosition() { return pointer; }
    // Notches the mouse wheel turned in this frame (positive: away from the player).
    static float mouseScrollDelta() { return scroll; }
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString() { return typed; }

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressButton(int button);
    static void ReleaseButton(int button);
    static void MovePointer(Vector2 screen) { pointer = screen; }
    static void Scroll(float notches) { scroll += notches; }
    static void AddText(const std::string& text) { typed += text; }
    // Clears the per-frame flags; called after every frame.
    static void NextFrame();
    static void Reset();

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool Valid(int button) { return button >= 0 && button < 3; }
    static inline std::array<InputState, static_cast<size_t>(KeyCode::Count)> keys{};
    static inline std::array<InputState, 3> buttons{};
    static inline Vector2 pointer{};
    static inline float scroll = 0;
    static inline std::string typed;
};
