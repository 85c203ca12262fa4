#include "soak/run.h"

#include "soak/diary.h"
#include "soak/soak.h"

#include <cstdio>

namespace soak {

bool Run(quint32 seed, double minutes, bool printsEveryStep) {
    diary::Open(seed, printsEveryStep);
    Soak soak(seed);
    try {
        soak.Run(minutes);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "FAILED: %s\n", fault.what());
        diary::Print();
        soak.phone().Screenshot(QString("soak-%1").arg(seed));
        return false;
    }
    std::printf("seed %u: no fault in %g minutes (steps %s)\n%s\n", seed, minutes, qUtf8Printable(diary::Fingerprint()),
                qUtf8Printable(soak.Report()));
    return true;
}

} // namespace soak
