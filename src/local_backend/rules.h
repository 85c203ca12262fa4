#pragma once

#include "codec/json.h"
#include "local_backend/store.h"

#include <optional>

namespace local_backend {

/// A write, as the document before and after it; none where the document does not exist.
struct Change {
    QString path;
    std::optional<codec::Json> before;
    std::optional<codec::Json> after;
};

// Whatever is not allowed here is refused.

bool MayRead(const std::optional<Account>& sender, const QString& path, Store& store);
/// A rating needs the user's history, which `store` has.
bool MayWrite(const std::optional<Account>& sender, const Change& change, Store& store);

/// Whether the address's name and details fit the app's form, as an order needs them to.
bool FitsTheAddressForm(const codec::Json& address);

/// The files below "users/<id>/" are that user's own. All others are public, and nobody may upload them.
bool MayReadFile(const std::optional<Account>& sender, const QString& path);
bool MayWriteFile(const std::optional<Account>& sender, const QString& path);

} // namespace local_backend
