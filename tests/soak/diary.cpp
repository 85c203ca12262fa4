/*
 * Keeps the latest steps and log lines in a fixed ring and prints them when the process crashes or
 * hangs. Open installs the log and signal handlers, Note and the log handler fill the ring through
 * Keep, and each Pulse restarts the alarm that marks a hang.
 */
#include "soak/diary.h"

#include <QCryptographicHash>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

// A sanitizer's report ends in SIGABRT, like every other crash.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace soak::diary {

namespace {

constexpr unsigned HangSeconds = 120;

// Plain arrays, which a signal handler may read.
using Line = std::array<char, 240>;
Line heading;
std::array<Line, 60> lines;
// Counts every line kept, not the ring's fill; unused lines are zeroed and print as nothing.
std::size_t lineCount = 0;

std::mutex mutex; // the picture loader logs from its own threads
bool printsAll = false;
QCryptographicHash fingerprint(QCryptographicHash::Sha1);

void Write(const char* text) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, std::strlen(text));
}

void Keep(const QString& text) {
    const std::scoped_lock lock(mutex);
    // The 61st line has index 60 % 60 = 0 and replaces the oldest.
    Line& line = lines[lineCount++ % lines.size()];
    // At most 230 bytes of text, a line break and the final zero fit into 240, so a long line
    // still ends in a break.
    std::snprintf(line.data(), line.size(), "%.230s\n", qUtf8Printable(text));
    if (printsAll)
        Write(line.data());
}

// Uses write and _exit, which are allowed in a signal handler. Print takes no lock, since the
// interrupted thread may hold it.
void OnFatalSignal(int signal) {
    Write(signal == SIGALRM ? "FAILED: A frame does not end.\n" : "FAILED: The app has crashed.\n");
    Print();
    _exit(EXIT_FAILURE);
}

} // namespace

void Open(quint32 seed, bool printsEveryStep) {
    std::snprintf(heading.data(), heading.size(), "The last steps of seed %u:\n", seed);
    printsAll = printsEveryStep;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { Keep("     log " + text); });
    for (const int signal : {SIGABRT, SIGALRM, SIGBUS, SIGFPE, SIGILL, SIGSEGV}) {
        // A sanitizer keeps those that it handles, and has more to say.
        struct sigaction present = {};
        if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL)
            std::signal(signal, OnFatalSignal);
    }
}

void Note(const platform::Clock& clock, const QString& step) {
    const QString text = QString("%1 %2").arg(clock.seconds(), 8, 'f', 2).arg(step.simplified());
    // Log lines skip this step, so their order across threads cannot change the fingerprint.
    fingerprint.addData(text.toUtf8());
    Keep(text);
}

void Pulse() {
    alarm(HangSeconds);
}

void Print() {
    Write(heading.data());
    // The slot to be written next holds the oldest line, so printing starts there.
    for (std::size_t i = 0; i < lines.size(); ++i)
        Write(lines[(lineCount + i) % lines.size()].data());
}

QString Fingerprint() {
    // Four bytes give eight hex digits.
    return fingerprint.result().left(4).toHex();
}

} // namespace soak::diary
