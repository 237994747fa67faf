#include <QCoreApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

// Benchmarks that use sockets or timers need an application object and its event loop.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
