/*
 * On Windows, BoxFocus's constructor and destructor do no work.
 */
#include "media/sdl/box_focus.h"

BoxFocus::BoxFocus() = default;

BoxFocus::~BoxFocus() = default;
