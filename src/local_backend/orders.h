#pragma once

#include "local_backend/call.h"

namespace local_backend {

void PlaceOrder(Call& call);
/// A user may cancel an order until it is accepted, and confirm its delivery from then on.
void ChangeOrderStatus(Call& call);

/// The order that the arguments name. Refuses unless it is the caller's.
codec::Json OwnOrder(const Call& call);

} // namespace local_backend
