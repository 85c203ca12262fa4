/*
 * Admits a new account while the store has room and one server-wide allowance of 60 a minute
 * lasts.
 */
#include "local_backend/sign_ups.h"

#include "local_backend/allowance.h"
#include "local_backend/store_bound.h"

namespace local_backend {
namespace {

constexpr auto SignUpsPath = "private/signUps";
constexpr int MostSignUps = 60;
constexpr double SignUpPeriod = Minute;

} // namespace

void AdmitSignUp(const Context& context) {
    RequireStoreRoom(context, 1);
    // Reached only once there is room, so a full store takes nothing from the allowance.
    Require(TakeAllowance(context, SignUpsPath, MostSignUps, SignUpPeriod), Status::Malformed,
            "TOO_MANY_ATTEMPTS_TRY_LATER : Too many accounts have been made. Please try again later.");
}

} // namespace local_backend
