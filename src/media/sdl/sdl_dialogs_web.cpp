#include <emscripten.h>

#include "media/sdl/sdl_platform.h"

// A page has no modal box that would not stop the game: the message goes into the page's
// message line, and the console.
void SdlDialogs::show(const std::string& text) {
  EM_ASM(
      {
        const message = UTF8ToString($0);
        console.warn(message);
        if (Module.showMessage) Module.showMessage(message);
      },
      text.c_str());
}
