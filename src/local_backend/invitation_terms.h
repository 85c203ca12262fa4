#pragma once

#include <QString>

namespace local_backend {

struct InvitationTerms {
    /// With none, the first restaurant there is.
    QString restaurantCode;
    int uses = 20;
    double days = 30;
};

} // namespace local_backend
