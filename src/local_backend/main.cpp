/*
 * Runs the backend from the command line: one command serves a data folder on loopback until a
 * signal ends it, the other stores an invitation and prints its text. Both read their options
 * first, then make the Qt application that painting needs, then open the data. Failures travel as
 * exceptions to `main`, which turns them into a line on stderr and an exit code.
 */
#include "codec/whole_file.h"
#include "local_backend/demo/demo_catalogue.h"
#include "local_backend/failure.h"
#include "local_backend/qr_picture.h"
#include "local_backend/server/server.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace local_backend {
namespace {

constexpr auto Usage = R"(Usage: tavrin-backend serve --data DIR [--port N]
       tavrin-backend invite --data DIR [--restaurant CODE] [--png FILE]

serve   Serves the data in DIR on 127.0.0.1 until it is interrupted, on a free port unless one is given.
        Start the app with "--backend DIR/backend.json" to use it.
invite  Prints the text of a new invitation, and writes it as a QR picture when asked.)";

constexpr int WrongUsage = 2;

// A mistake on the command line, kept apart from other errors for its own exit code and the hint
// at the help.
struct UsageError : Error {
    using Error::Error;
};

void Say(const QString& line) {
    std::puts(qUtf8Printable(line));
    // Output into a pipe is buffered, and `Serve` goes on to wait, so without this a program that
    // reads the line would not get it.
    std::fflush(stdout);
}

/// Reads "--data" and the command's own options, and allows nothing else.
void Parse(QCommandLineParser& parser, const QStringList& arguments, const QStringList& ownOptions) {
    for (const QString& name : ownOptions + QStringList{"data"})
        parser.addOption({name, "", "value"});
    // Unlike `process`, `parse` leaves it to the caller to report a mistake and to end the
    // program.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    // Also catches "--data" given with an empty value.
    if (parser.value("data").isEmpty())
        throw UsageError("The option '--data' is needed.");
}

/// Holds the signals back for `sigwait`. Threads started later inherit that.
sigset_t BlockEndSignals() {
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGINT);
    sigaddset(&ends, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ends, nullptr);
    return ends;
}

/// The demo catalogue's pictures are painted, which needs fonts but no display.
QGuiApplication PaintingApplication() {
    // The application keeps references to the count and the arguments, so they must outlive this
    // function.
    static char name[] = "tavrin-backend";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // The platform is chosen while the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return {count, arguments};
}

void Serve(const QStringList& arguments) {
    QCommandLineParser parser;
    Parse(parser, arguments, {"port"});
    bool isPort = true;
    // The conversion fails on anything above 65535, such as 70000, as well as on text. An explicit
    // 0 means the same as no port.
    const int port = parser.isSet("port") ? parser.value("port").toUShort(&isPort) : 0;
    if (!isPort)
        throw UsageError("The port must be a number from 0 to 65535.");

    // Comes before anything that may start a thread: a thread with the signals unblocked could
    // take one, and the process would end without its destructors.
    const sigset_t ends = BlockEndSignals();
    const QGuiApplication application = PaintingApplication();
    Server server({.dataFolder = parser.value("data")}, DemoCatalogue, port);
    server.backend();
    Say("Serving " + server.origin() + ", as described in " + QDir(parser.value("data")).filePath("backend.json"));
    int signal = 0;
    // On return the server is destroyed before the application, in the reverse of the order they
    // were made.
    sigwait(&ends, &signal);
}

/// Whole or not at all: a full disk leaves no half picture behind.
void WritePicture(const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    if (const std::error_code failure = codec::ReplaceWholeFile(path, png))
        throw Error("Cannot write " + path + ": " + QString::fromStdString(failure.message()));
}

void Invite(const QStringList& arguments) {
    QCommandLineParser parser;
    Parse(parser, arguments, {"restaurant", "png"});

    const QGuiApplication application = PaintingApplication();
    Backend backend({.dataFolder = parser.value("data")});
    // The default inviter belongs to the demo catalogue, so that goes in before the invitation is
    // issued.
    backend.LayInOnce(DemoCatalogue);
    // Without the option the demo's inviter is used; an option with an empty value instead takes
    // the first suitable restaurant.
    const QString restaurantCode = parser.isSet("restaurant") ? parser.value("restaurant") : DemoInviterCode();
    const QString text = backend.IssueInvitation({.restaurantCode = restaurantCode});
    if (parser.isSet("png"))
        WritePicture(QrPicture(text), parser.value("png"));
    // Printed last: when the picture cannot be written no text appears, though the invitation is
    // already stored.
    Say(text);
}

/// `arguments` begin with the command, where the parser expects a program's name.
void Run(const QStringList& arguments) {
    const QString command = arguments.value(0);
    // Help wins wherever it stands, even after a command whose other options are wrong.
    if (arguments.contains("--help") || arguments.contains("-h"))
        Say(Usage);
    else if (command == "serve")
        Serve(arguments);
    else if (command == "invite")
        Invite(arguments);
    else
        throw UsageError(command.isEmpty() ? "A command is needed." : "Unknown command '" + command + "'.");
}

} // namespace
} // namespace local_backend

int main(int argc, char** argv) {
    try {
        local_backend::Run(QStringList(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const local_backend::UsageError& error) {
        // This handler must stay above the general one, which would otherwise catch usage errors
        // too.
        std::fprintf(stderr, "tavrin-backend: %s See 'tavrin-backend --help'.\n", error.what());
        return local_backend::WrongUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavrin-backend: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
