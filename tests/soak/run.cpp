/*
 * Plays one seeded soak and turns its end into output and an exit code. The diary opens before the
 * soak exists, and a fault arrives as an exception from the soak's run.
 */
#include "soak/run.h"

#include "soak/diary.h"
#include "soak/soak.h"

#include <cstdio>

namespace soak {

int Run(quint32 seed, double minutes, bool printsEveryStep, const std::function<void(Soak&)>& plant) {
    diary::Open(seed, printsEveryStep);
    Soak soak(seed);
    if (plant)
        plant(soak);
    try {
        soak.Run(minutes);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "FAILED: %s\n", fault.what());
        diary::Print();
        // The soak is declared outside the try block, so it still lives here to be photographed.
        soak.Screenshot(QString("soak-%1").arg(seed));
        return EXIT_FAILURE;
    }
    std::printf("seed %u: no fault in %g minutes (steps %s)\n%s\n", seed, minutes, qUtf8Printable(diary::Fingerprint()),
                qUtf8Printable(soak.Report()));
    if (soak.disk().isSmall())
        return EXIT_SUCCESS;
    std::printf("skipped: no small disks here, so that no disk filled up and no write was cut short\n");
    return NoSmallDisks;
}

} // namespace soak
