#pragma once

#include "local_backend/call.h"
#include "local_backend/invitation_terms.h"

namespace local_backend {

/// The text of its QR code.
QString NewInvitation(const Context& context, const InvitationTerms& terms);
void RedeemInvitation(Call& call);

void RefuseUnlessInvited(const Call& call);

} // namespace local_backend
