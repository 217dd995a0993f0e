#pragma once

struct _XDisplay;

// Whether a window manager runs on this X display (one owns the WM_S0 selection).
bool windowManagerRuns(_XDisplay* display);

// True when the game's windows are on an X server that no window manager looks after:
// nobody then answers a request for full screen, places a window or hands it the keyboard.
// False away from X11 or when the display cannot be opened.
bool onX11WithoutWindowManager();
