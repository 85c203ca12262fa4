/*
 * Asks the router which lane a request belongs in and who sent it, without having the request
 * handled.
 */
#include "backend_fixture.h"
#include "local_backend/paths.h"

namespace {

using local_backend::Errand;
using local_backend::Request;
using local_backend::UserPath;

class ErrandTest : public BackendFixture {};

TEST_F(ErrandTest, TheRouterSaysWhichRequestsStretchAPasswordAndForWhom) {
    const User user = SignUp();
    Request encoded = requests->Accounts("signUp", Json::object());
    // An encoded colon must not let a sign-up pass for a quick request.
    encoded.target.replace("accounts:", "accounts%3A");
    const std::pair<Request, Errand::Lane> lanes[] = {
        {requests->Accounts("signUp", Json::object()), Errand::Lane::SignUp},
        {encoded, Errand::Lane::SignUp},
        {requests->Accounts("signInWithPassword", Json::object()), Errand::Lane::SignIn},
        {requests->Accounts("lookup", Json::object()), Errand::Lane::Quick},
        {requests->Post(FunctionTarget("order") + "/accounts:signUp", Json::object()), Errand::Lane::Quick},
        {requests->Get(user.token, UserPath(user.id)), Errand::Lane::Quick},
    };
    for (const auto& [request, lane] : lanes)
        EXPECT_EQ(backend->Sort(request).lane, lane) << request.target.toStdString();

    EXPECT_EQ(backend->Sort(requests->Get(user.token, UserPath(user.id))).caller, user.id.toUtf8());
    // One letter added to the token breaks it, so the request counts as nobody's rather than as
    // the user's.
    EXPECT_EQ(backend->Sort(requests->Get(user.token + "A", UserPath(user.id))).caller, "") << "forged";
    EXPECT_EQ(backend->Sort(requests->Get({}, "caches/appdata")).caller, "");
}

} // namespace
