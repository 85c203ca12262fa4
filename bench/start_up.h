#pragma once

#include "bench/timings.h"

#include <QProcessEnvironment>

/// From the launch of the real program, with its local backend, to its first painted frame.
struct StartUp {
    double firstMillis; ///< on an empty data folder
    Timings later;
};

/// Starts the `tavrin` beside this program a few times. Its window opens on the desktop, if `environment` has one.
StartUp TimeStartUp(QProcessEnvironment environment);
