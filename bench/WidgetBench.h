#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// Benchmarks of forms and screens need the widget application; the offscreen
// platform keeps every window from showing.
inline int RunWidgetBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
