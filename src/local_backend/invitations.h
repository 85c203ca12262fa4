#pragma once

#include "local_backend/call.h"
#include "local_backend/invitation_terms.h"

namespace local_backend {

/// The text of its QR code.
QString NewInvitation(const Context& context, const InvitationTerms& terms);
void RedeemInvitation(Call& call);
/// Invitations kept their guests by account once: each is put down by its number, or forgotten with its account.
void ForgetGuestAccounts(const Context& context);

void RefuseUnlessInvited(const Call& call);

} // namespace local_backend
