#include "bench/report.h"
#include "platform/guarded.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    const QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        if (argc > 1 && std::string_view(argv[1]) == "backend")
            PrintBackendReport();
        else if (argc > 1 && std::string_view(argv[1]) == "kitchen")
            PrintKitchenReport();
        else
            PrintReport(desktop);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavrin-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return platform::reportedExceptions() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
