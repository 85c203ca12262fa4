#pragma once

#include "local_backend/context.h"

namespace local_backend {

// What one account may keep of its own, far more than the app ever stores: its documents, and those elsewhere that
// are its whole, such as its orders and complaints. A write that would go past it fails with a refusal that says so,
// and changes nothing. Its entries in maps that others share are bounded where they are written.

Usage DocumentUsage(const Context& context, const Account& account);
/// Fails when the account's documents have grown since `before`, and past their bounds.
void RequireDocumentRoom(const Context& context, const Account& account, const Usage& before);
/// Fails when the account's files would grow past their bounds with `bytes` at `path`, in place of what is there.
void RequireFileRoom(const Context& context, const Account& account, const QString& path, qsizetype bytes);

} // namespace local_backend
