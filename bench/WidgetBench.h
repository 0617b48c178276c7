#pragma once

#include <QApplication>

#include "bench/BenchMain.h"

// Benchmarks of forms and screens need the widget application; the offscreen
// platform keeps every window from showing.
inline int RunWidgetBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::Run(argc, argv);
}
