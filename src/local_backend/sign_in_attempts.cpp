#include "local_backend/sign_in_attempts.h"

#include "local_backend/secrets.h"

#include <algorithm>
#include <cmath>

namespace local_backend {
namespace {

constexpr int FreeFailures = 5;
constexpr double LongestWait = 10 * Minute;

/// Named by a keyed hash, so that the collection holds no address, nor one that a list of addresses could find.
QString AttemptsPath(const Context& context, const QString& email) {
    return "signIns/" + Signature(email.toLower().toUtf8(), KeyFor("sign-in attempts", context.signingKey));
}

/// A second after the first failure past the free ones, then twice as long after each.
double WaitAfter(int failures) {
    return failures < FreeFailures ? 0 : std::min(LongestWait, Second * std::exp2(failures - FreeFailures));
}

} // namespace

void CountSignIn(const Context& context, const QString& email) {
    const QString path = AttemptsPath(context, email);
    const codec::Json attempts = context.Read(path);
    const double last = MemberOr(attempts, "last", 0.0);
    // A day without a wrong password starts the count afresh.
    const int failures = context.now - last >= Day ? 0 : MemberOr(attempts, "failures", 0);
    Require(context.now >= last + WaitAfter(failures), Status::Malformed,
            "TOO_MANY_ATTEMPTS_TRY_LATER : Too many unsuccessful sign-in attempts. Please try again later.");
    context.Write(path, {{"failures", failures + 1}, {"last", context.now}});
}

void ForgiveSignIns(const Context& context, const QString& email) {
    context.store.Delete(AttemptsPath(context, email));
}

} // namespace local_backend
