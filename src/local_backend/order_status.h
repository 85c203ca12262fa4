/*
 * Ranks the stages of an order; comparisons take those before COMPLETE as under way, so their
 * sequence matters.
 */
#pragma once

namespace local_backend {

enum class OrderStatus {
    COMMUNICATING,
    PREPARING,
    TRANSFERRING,
    DELIVERING,
    COMPLETE,
    CANCELLED_BY_RESTAURANT,
    CANCELLED_BY_USER,
    CANCELLED_BY_SYSTEM
};

} // namespace local_backend
