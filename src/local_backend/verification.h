#pragma once

#include "local_backend/call.h"

namespace local_backend {

void StartVerification(Call& call);
void FinishVerification(Call& call);

void RefuseUnlessVerified(const Call& call);
/// Sets the user's number free, and drops a verification under way.
void ForgetPhone(const Context& context, const QString& userId);

} // namespace local_backend
