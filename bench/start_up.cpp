/*
 * Launches the real program several times on one temporary data folder, and times each launch up
 * to the log note of its first frame. Only the first start finds the folder empty, so its time is
 * kept apart from the later ones.
 */
#include "bench/start_up.h"

#include "engine/window/window.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

constexpr int LaterStarts = 3;

double TimeStart(const QProcessEnvironment& environment, const QString& dataFolder) {
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);

    const Stopwatch stopwatch;
    app.start(QCoreApplication::applicationDirPath() + "/tavrin", {"--data", dataFolder});
    // The log is gathered whole, since the note may arrive split over two reads. The wait gives
    // false when it times out or the program ends early.
    for (QByteArray log; !log.contains(engine::Window::FirstFrameNote); log += app.readAll())
        if (!app.waitForReadyRead())
            throw std::runtime_error("tavrin showed no frame.\n" + log.toStdString());
    // Read before the quit, which is not to be counted.
    const double millis = stopwatch.millis();

    app.terminate();
    if (!app.waitForFinished())
        throw std::runtime_error("tavrin did not quit.");
    return millis;
}

} // namespace

StartUp TimeStartUp(QProcessEnvironment environment) {
    if (environment.value("DISPLAY").isEmpty() && environment.value("WAYLAND_DISPLAY").isEmpty())
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "tavrin.window.info=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");

    const QTemporaryDir data;
    StartUp startUp{TimeStart(environment, data.path())};
    for (int i = 0; i < LaterStarts; ++i)
        startUp.later.Add(TimeStart(environment, data.path()));
    return startUp;
}
