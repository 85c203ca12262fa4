/*
 * Refuses growth once the store's used bytes reach the bound.
 */
#include "local_backend/store_bound.h"

namespace local_backend {

void RequireStoreRoom(const Context& context, qint64 bytes) {
    const qint64 most = context.options.mostStoreBytes;
    // Zero or negative `bytes` pass before the used bytes are even read.
    Require(bytes <= 0 || context.store.UsedBytes() < most, Status::Exhausted,
            QString("The store is full: it keeps at most %1 MB, and takes nothing more until room is made.")
                .arg(most / 1024 / 1024));
}

} // namespace local_backend
