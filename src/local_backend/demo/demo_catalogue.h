#pragma once

#include "local_backend/catalogue.h"

#include <QString>

namespace local_backend {

/// The catalogue of assets/demo/, dated back from `nowMillis`. Painting its pictures needs a QGuiApplication.
Catalogue DemoCatalogue(double nowMillis);

/// The code of the demo restaurant that invites a newcomer.
QString DemoInviterCode();

} // namespace local_backend
