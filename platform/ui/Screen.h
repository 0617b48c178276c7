#pragma once
// The screen cursor (Screen.Cursor): the system shows the hourglass around slow steps
// and puts the default cursor back in a finally block. HourGlass does both, also when
// the step raises.
#include <Qt>

#include "platform/sys/Abort.h"

namespace ui {

enum class Cursor { Default, HourGlass, No, IBeam };

class TARVO_PLATFORM_API Screen {
public:
    static Qt::CursorShape ShapeOf(Cursor cursor);
    static Cursor GetCursor();
    static void SetCursor(Cursor cursor);
};

class TARVO_PLATFORM_API HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    Cursor previous_;
};

}  // namespace ui
