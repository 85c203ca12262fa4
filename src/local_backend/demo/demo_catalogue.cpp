/*
 * Builds the demo catalogue from three JSON outlines in the program's Qt resources, and throws
 * when one cannot be opened or parsed.
 */
#include "local_backend/demo/demo_catalogue.h"

#include "local_backend/demo/codes.h"
#include "local_backend/demo/outline.h"

#include <QFile>

#include <stdexcept>

namespace local_backend {
namespace {

codec::Json ReadOutline(const QString& name) {
    QFile file(":/demo/" + name + ".json");
    const auto outline = file.open(QIODevice::ReadOnly) ? codec::ParseJson(file.readAll()) : std::nullopt;
    if (!outline)
        throw std::runtime_error("Cannot read " + file.fileName().toStdString());
    return *outline;
}

} // namespace

Catalogue DemoCatalogue(double nowMillis) {
    Catalogue catalogue;
    AddNotices(catalogue, ReadOutline("announcements"), nowMillis);
    // Restaurants are matched against the places already in the catalogue, so these must be added
    // first.
    AddPlaces(catalogue, ReadOutline("places"));
    AddRestaurants(catalogue, ReadOutline("restaurants"), nowMillis);
    return catalogue;
}

QString DemoInviterCode() {
    // Names a stored restaurant only while the outlines hold this id and it serves this city.
    return RestaurantCode("kozbasi", "istanbul");
}

} // namespace local_backend
