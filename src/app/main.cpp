/*
 * Parses the command line and acts on it: runs the app, prints the help or the version, or refuses
 * with an exit code of its own. Parsing comes before Qt's application object, so help and version
 * need no display.
 */
#include "app/app.h"
#include "app/options.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int WrongUsage = 2;

/// Qt aborts, with a page of advice on plug-ins, when it cannot reach a display.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("tavrin: cannot open a window: there is no display to connect to. Start it from a desktop.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

int Run(const Options& options, char** argv) {
    // Qt keeps a reference to this count, so it must outlive `application`.
    int nameOnly = 1; // the options are ours, not Qt's
    // Stands in only while Qt connects to the display. The usual handler is back before the app
    // runs, so a later fatal message is not taken for a missing display.
    const QtMessageHandler usual = qInstallMessageHandler(ExplainMissingDisplay);
    const QGuiApplication application(nameOnly, argv);
    qInstallMessageHandler(usual);

    try {
        App(options).Run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tavrin: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Options::Parse(QStringList(argv + 1, argv + argc));
    switch (options.action) {
    case Options::Action::Run: return Run(options, argv);
    case Options::Action::ShowHelp: std::puts(qUtf8Printable(Options::Help())); break;
    case Options::Action::ShowVersion: std::puts("tavrin " TAVRIN_VERSION); break;
    case Options::Action::Refuse:
        std::fprintf(stderr, "tavrin: %s\n", qUtf8Printable(options.fault));
        return WrongUsage;
    }
    return EXIT_SUCCESS;
}
