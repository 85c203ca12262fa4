/*
 * Supplies the default clock and SMS sender of Options, from the system time and standard output.
 */
#include "local_backend/options.h"

#include <QDateTime>

#include <cstdio>

namespace local_backend {

double SystemMillis() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

void PrintSms(const QString& phone, const QString& code) {
    std::printf("SMS to %s: %s\n", qUtf8Printable(phone), qUtf8Printable(code));
    // Flushed at once, or a piped output could hold the code back in its buffer.
    std::fflush(stdout);
}

} // namespace local_backend
