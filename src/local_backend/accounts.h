#pragma once

#include "local_backend/context.h"

namespace local_backend {

Reply ServeAccounts(const Context& context, const Request& request, const QString& action);
Reply RenewToken(const Context& context, const Request& request);

Account Register(const Context& context, const QString& email, const QString& password);
/// Removes the account with its documents, files, phone number, orders, complaints, scores and comments.
void Erase(const Context& context, const Account& account);

} // namespace local_backend
