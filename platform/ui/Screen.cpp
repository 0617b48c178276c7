#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {
Cursor current = Cursor::Default;
}  // namespace

Qt::CursorShape Screen::ShapeOf(Cursor c) {
    switch (c) {
        case Cursor::HourGlass: return Qt::WaitCursor;
        case Cursor::No: return Qt::ForbiddenCursor;
        case Cursor::IBeam: return Qt::IBeamCursor;
        case Cursor::Default: break;
    }
    return Qt::ArrowCursor;
}

Cursor Screen::GetCursor() { return current; }

// One override cursor at most is kept on Qt's stack, so nested set/reset pairs of
// the system's code (which only ever assign) cannot leave a stale hourglass behind.
void Screen::SetCursor(Cursor cursor) {
    if (cursor == current) return;
    if (current != Cursor::Default) QApplication::restoreOverrideCursor();
    current = cursor;
    if (cursor != Cursor::Default) QApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
}

HourGlass::HourGlass() : previous_(Screen::GetCursor()) { Screen::SetCursor(Cursor::HourGlass); }

HourGlass::~HourGlass() { Screen::SetCursor(previous_); }

}  // namespace ui
