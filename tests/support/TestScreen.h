#pragma once
// The size of the headless screen a test program runs on. Qt's offscreen screen
// is 800 pixels wide; a program whose tests need a larger one (windows that open
// as wide as an office screen allows) defines this function, once.
#include <QSize>

// An invalid size (the default): Qt's own screen.
QSize TestScreenSize();
