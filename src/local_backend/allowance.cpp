/*
 * Counts uses in a stored document with the period's start and the number taken.
 */
#include "local_backend/allowance.h"

namespace local_backend {

bool TakeAllowance(const Context& context, const QString& path, int most, double period) {
    const codec::Json counted = context.Read(path);
    const double since = MemberOr(counted, "since", 0.0);
    // A clock that was set back starts a new period too, instead of waiting for `since`.
    const bool isNewPeriod = context.now - since >= period || context.now < since;
    const int taken = isNewPeriod ? 0 : MemberOr(counted, "taken", 0);
    if (taken >= most)
        return false;
    context.Write(path, {{"since", isNewPeriod ? context.now : since}, {"taken", taken + 1}});
    return true;
}

} // namespace local_backend
