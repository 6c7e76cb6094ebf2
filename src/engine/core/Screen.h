#pragma once

// The size of the drawable area in pixels (the window, the screenshot or the headless frame).
class Screen {
public:
    static int width() { return w; }
    static int height() { return h; }
    static void SetSize(int width, int height)
    {
        w = width > 0 ? width : 1;
        h = height > 0 ? height : 1;
    }

private:
    static inline int w = 1280;
    static inline int h = 720;
};
