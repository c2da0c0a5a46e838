// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace quavolin::bench {

// The main of a benchmark program that paints or shows Qt Quick: the benchmarks named on the
// command line run inside a GUI application, on the offscreen platform unless QT_QPA_PLATFORM
// names another.
inline int runInGuiApp(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quavolin::bench
