#include "media/sdl/x11_box_focus.h"

// Windows gives a new message box the keyboard itself.
X11BoxFocus::X11BoxFocus() = default;

X11BoxFocus::~X11BoxFocus() = default;
