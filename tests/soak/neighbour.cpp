#include "soak/neighbour.h"

#include "app_support/customer.h"
#include "codec/fields.h"
#include "codec/hashes.h"
#include "codec/invitation.h"
#include "local_backend/paths.h"
#include "soak/diary.h"

#include <gtest/gtest-spi.h>

using codec::Json;
using codec::MemberText;
using local_backend::UserPath;
using local_backend::UserSecretPath;

namespace soak {

namespace {

constexpr auto Email = "komsu@example.org";
constexpr auto Password = "komsu123";
constexpr auto OwnNumber = "5590000001";

} // namespace

const Neighbour::Attack Neighbour::Attacks[] = {
    {7, "forge a token", {"ForgedClaimsUnderARealSignature"}},
    {2, "use an expired token", {"TokenOfAnotherKindOrShape"}},
    {4, "write the backend's fields", {"WritesWhatOnlyTheBackendWrites"}},
    {3, "read the user's documents", {"ReadsTheVictimsDocuments"}},
    {16, "make an attack of the catalogue", {}},
    {4, "poison a score", {"ScoresThatAreNoNumbersOrTooLarge"}},
    {6, "order what must be refused", {"OrdersThatTheAppWouldNotSend", "OrdersToAnAddressThatIsNotTheCallersOwn"}},
    {2, "redeem an invitation twice", {"RedeemsOneInvitationAgainAndAgain"}},
    {2, "flood the user's sign-in", {"GuessesTheVictimsPassword"}},
    {3, "act on the user's order", {"ActsOnTheVictimsOrders", "DownloadTokenReadsAndCancelsAsTheVictim"}},
    {2, "flood a number with codes", {"CodesToOneNumberFromManyAccounts"}},
};

Neighbour::Neighbour(AppPhone& phone, Dice& dice) : _phone(phone), _dice(dice) {
    for (const Attack& attack : Attacks)
        attacks << attack.name;
}

void Neighbour::Visit() {
    if (_id.isEmpty())
        return _MoveIn();
    _Renew();
    // Each attack is made by the registered account and the anonymous one together.
    if (!_isRegistered)
        return _Register();

    std::vector<Attack> allowed;
    std::ranges::copy_if(Attacks, std::back_inserter(allowed),
                         [this](const Attack& attack) { return attacks.contains(attack.name); });
    if (allowed.empty())
        return;
    const Attack& attack = _dice.Weighted(allowed);
    const bool hasUser = ViewControllerExtension::Instance && Firebase().firebaseUser;
    _user = hasUser ? Firebase().firebaseUser->code : QString();
    _Note(QString("neighbour: ") + attack.name);
    QStringList rows = attack.rows;
    if (rows.isEmpty())
        std::ranges::transform(attacks::ForSoak(), std::back_inserter(rows),
                               [](const attacks::Attack& row) { return QString(row.name); });
    if (_Play(_dice.Pick(rows)))
        ++_made[attack.name];
}

QString Neighbour::Report() const {
    QStringList made;
    int total = 0;
    for (const auto& [name, count] : _made) {
        made << QString("%1 %2").arg(name).arg(count);
        total += count;
    }
    return QString("neighbour's attacks: %1 (%2)").arg(total).arg(made.join(", "));
}

void Neighbour::_MoveIn() {
    _Note("neighbour: move in");
    _Use(_SignUp(Json::object()));
    _anonymous = {_id, _token, _refreshToken};
}

void Neighbour::_Register() {
    _Note("neighbour: register, verify and redeem");
    _Use(_SignUp({{"email", Email}, {"password", codec::Password(Email, Password, _settings.emailSalt)}}));
    const bool isVerified = _Call("startVerification", {{"phone", OwnNumber}}) == "SUCCESS" &&
                            _Call("finishVerification",
                                  {{"phone", OwnNumber}, {"code", _phone.backend.SmsCodeFor(OwnNumber)}}) == "SUCCESS";
    const auto invitation = codec::Invitation::FromText(_phone.backend->IssueInvitation(), _settings.phoneSalt).value();
    const QString redeemed = _Call("QR", {{"batchCode", invitation.batchCode},
                                          {"partnerCode", invitation.partnerCode},
                                          {"invitationCode", invitation.invitationCode}});
    if (!isVerified || redeemed != "SUCCESS")
        _phone.Fail("A newcomer cannot verify a number or redeem an invitation: " + redeemed);
    // Across the road from the user, at the address that the catalogue's orders name, so that only the rule under
    // attack refuses one.
    Address home = HomeAddress();
    home.code = "home";
    const Json addresses = Json::array({codec::ToJson(home)});
    const local_backend::Request moving = _requests.Commit(
        _token, {_requests.Merge(UserPath(_id), {{"activeAddressCode", home.code}, {"addresses", addresses}})});
    if (_Send(moving).status != 200)
        _phone.Fail("A newcomer cannot keep an address.");
    _isRegistered = true;
}

/// Keeps a token that has run out for an attack.
void Neighbour::_Renew() {
    const double expiry = codec::FromJson<double>(codec::Member(wire::ClaimsOf(_token), "exp")).value_or(0);
    if (expiry * 1000 > _phone.machine.clock.epochMillis())
        return;
    _expiredToken = _token;
    const Json renewed = codec::ParseJson(_Send(_requests.Renew(_refreshToken)).body).value_or(nullptr);
    _token = MemberText(renewed, "id_token");
    if (_token.isEmpty())
        _phone.Fail("The neighbour's refresh token no longer renews.");
}

/// Each of its refusals must be the one that it names.
bool Neighbour::_Play(const QString& name) {
    if (_user.isEmpty() || !_isRegistered)
        return false;
    const std::vector<attacks::Attack> rows = attacks::ForSoak();
    const auto row = std::ranges::find_if(rows, [&](const attacks::Attack& attack) { return name == attack.name; });
    if (row == rows.end())
        _phone.Fail("The catalogue has no attack " + name + " that a live phone can take.");
    const QString email = Firebase().firebaseUser->email;
    const bool guesses = row->has(attacks::GuessesPasswords);
    // The app may hold another address than its account's: a damaged settings file can still read, and name one.
    if (guesses && (Firebase().firebaseUser->isAnonymous || _phone.backend->AccountId(email) != _user))
        return false;
    _Note("neighbour: the catalogue's " + name);
    _anonymous.idToken = MemberText(_Send(_requests.Renew(_anonymous.refreshToken)).json(), "id_token");
    attacks::Neighbourhood neighbourhood(
        *_phone.backend.operator->(), std::make_unique<InProcess>(_transport), {.id = _user}, _anonymous,
        {_id, _token, _refreshToken},
        {.now = _phone.machine.clock.epochMillis(),
         .sentCode = [this](const QString& phone) { return _phone.backend.SmsCodeFor(phone); },
         .expiredToken = _expiredToken});
    // Judged as the catalogue's own harness judges it: by all of the victim's data, the account among it.
    neighbourhood.victimEmail = email;
    neighbourhood.victimPhone = MemberText(_phone.backend->Document(UserSecretPath(_user)).value_or(Json()), "phone");
    neighbourhood.victimPassword = codec::Password(email, Customer().password, _settings.emailSalt);
    // As the user may sign in at any time, which forgives the wrong passwords of an earlier flood once it has waited.
    const bool couldSignIn = guesses && _SignIn(email, Customer().password).status == 200;
    const attacks::VictimData before = neighbourhood.Victim();
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        row->play(neighbourhood);
    }
    if (failures.size() > 0) {
        const QString failure = QString::fromStdString(failures.GetTestPartResult(0).message()).simplified();
        _phone.Fail(QString("The neighbour's attack %1 was not refused as it should be: %2").arg(name, failure));
    }
    if (const QStringList changed = attacks::Differences(before, neighbourhood.Victim(), *row); !changed.isEmpty())
        _phone.Fail(
            QString("The neighbour's attack %1 has changed the app's user's %2.").arg(name, changed.join(", ")));
    // The backend slows down sign-ins to an address that wrong passwords were sent to, and says so; the few that
    // a flood has checked hold the owner back for a second or two at most. Anything else is a fault.
    const Answer reply = guesses ? _SignIn(email, Customer().password) : Answer{.status = 200};
    if (couldSignIn && reply.status != 200 && !QString::fromUtf8(reply.body).contains("TOO_MANY_ATTEMPTS"))
        _phone.Fail("After the neighbour's flood of wrong passwords, the app's user can no longer sign in.");
    return true;
}

Json Neighbour::_SignUp(const Json& body) {
    const Json session = codec::ParseJson(_Send(_requests.Accounts("signUp", body)).body).value_or(nullptr);
    if (MemberText(session, "idToken").isEmpty())
        _phone.Fail("The neighbour cannot sign up.");
    return session;
}

void Neighbour::_Use(const Json& session) {
    _id = MemberText(session, "localId");
    _token = MemberText(session, "idToken");
    _refreshToken = MemberText(session, "refreshToken");
}

QString Neighbour::_Call(const QString& function, const Json& arguments) {
    return wire::ResultOf(_settings, _Send(_requests.Call(_token, function, arguments)).body);
}

Answer Neighbour::_SignIn(const QString& email, const QString& password) {
    const Json body = {{"email", email}, {"password", codec::Password(email, password, _settings.emailSalt)}};
    return _Send(_requests.Accounts("signInWithPassword", body));
}

void Neighbour::_Note(const QString& step) const {
    diary::Note(_phone.machine.clock, step);
}

} // namespace soak
