#include "soak/neighbour.h"

#include "app_support/customer.h"
#include "codec/fields.h"
#include "codec/hashes.h"
#include "codec/invitation.h"
#include "local_backend/paths.h"
#include "soak/diary.h"

#include <gtest/gtest-spi.h>

#include <cmath>
#include <limits>

using codec::Json;
using codec::MemberText;
using local_backend::OrderPath;
using local_backend::UserPath;
using local_backend::UserSecretPath;

namespace soak {

namespace {

constexpr auto Email = "komsu@example.org";
constexpr auto Password = "komsu123";
constexpr auto OwnNumber = "5590000001";
constexpr auto OwnAddress = "komsu1";
/// Nobody's, and flooded with codes.
constexpr auto FloodedNumber = "5590000002";
constexpr int VisitsAsAnonymous = 6;
constexpr int WrongSignIns = 12;
constexpr int CodesADay = 5;
constexpr double DayMillis = 24 * 3600 * 1000.0;
constexpr int PaidInStars = 2;
constexpr int CancelledByUser = 6;
constexpr int Complete = 4;

using Choice = std::pair<QString, QString>; ///< an element's code and its group's

/// A line as a client sends it: the codes alone count.
Json Line(const QString& food, const std::vector<Choice>& choices, const QStringList& added = {},
          const QStringList& removed = {}) {
    const auto codes = [](const QStringList& list) {
        Json entries = Json::array();
        for (const QString& code : list)
            entries.push_back({{"code", code}});
        return entries;
    };
    Json customs = Json::array();
    for (const auto& [element, group] : choices)
        customs.push_back({{"primaryCode", element}, {"secondaryCode", group}});
    return {{"code", "line"},
            {"food", {{"code", food}}},
            {"removedIngredients", codes(removed)},
            {"addedIngredients", codes(added)},
            {"combo", nullptr},
            {"customs", customs}};
}

const Json& Find(const Json& list, const QString& code) {
    static const Json None;
    for (const Json& entry : list)
        if (MemberText(entry, "code") == code)
            return entry;
    return None;
}

float PriceOf(const Json& entry) {
    const Json& price = codec::Member(entry, "price");
    return price.is_number() ? price.get<float>() : 0;
}

/// What a client would charge for the lines by that menu, summed as the app sums it.
float ClientPrice(const Json& restaurant, const Json& lines) {
    using codec::Member;
    float total = 0;
    for (const Json& line : lines) {
        float sum = PriceOf(Find(Member(restaurant, "foods"), MemberText(Member(line, "food"), "code")));
        for (const Json& added : Member(line, "addedIngredients"))
            sum += PriceOf(Find(Member(restaurant, "ingredients"), MemberText(added, "code")));
        for (const Json& custom : Member(line, "customs")) {
            const Json& group = Find(Member(restaurant, "customGroups"), MemberText(custom, "secondaryCode"));
            sum += PriceOf(Find(Member(group, "elements"), MemberText(custom, "primaryCode")));
        }
        total += sum;
    }
    return total;
}

} // namespace

const Neighbour::Attack Neighbour::Attacks[] = {
    {7, "forge a token", &Neighbour::_ForgeToken},
    {2, "use an expired token", &Neighbour::_UseExpiredToken},
    {4, "write the backend's fields", &Neighbour::_WriteBackendsFields},
    {16, "make an attack of the catalogue", &Neighbour::_PlayFromCatalogue},
    {4, "poison a score", &Neighbour::_PoisonScore},
    {6, "order what must be refused", &Neighbour::_OrderWhatIsRefused},
    {2, "redeem an invitation twice", &Neighbour::_RedeemAgain},
    {2, "flood the user's sign-in", &Neighbour::_FloodSignIn},
    {3, "act on the user's order", &Neighbour::_ActOnUsersOrder},
    {2, "flood a number with codes", &Neighbour::_FloodNumber},
};

Neighbour::Neighbour(AppPhone& phone, Dice& dice) : _phone(phone), _dice(dice) {
    for (const Attack& attack : Attacks)
        attacks << attack.name;
}

void Neighbour::Visit() {
    ++_visits;
    if (_id.isEmpty())
        return _MoveIn();
    _Renew();
    // An anonymous account is refused a score or an order for being anonymous: those attacks wait for an account.
    static const QStringList NeedingAccount{"poison a score", "order what must be refused"};
    const bool needsAccount =
        std::ranges::all_of(attacks, [](const QString& name) { return NeedingAccount.contains(name); });
    if (!_isRegistered && (_visits > VisitsAsAnonymous || needsAccount))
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
    const Snapshot before = _UsersData();
    if (!(this->*attack.play)())
        return;
    ++_made[attack.name];
    if (_UsersData() != before)
        _phone.Fail(QString("The neighbour's attempt to %1 has changed the app's user's data.").arg(attack.name));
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
    // Across the road from the user, so that only the rule under attack refuses an order.
    Address home = HomeAddress();
    home.code = OwnAddress;
    const Json addresses = Json::array({codec::ToJson(home)});
    const local_backend::Request moving =
        _Merge(UserPath(_id), {{"activeAddressCode", OwnAddress}, {"addresses", addresses}});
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

bool Neighbour::_ForgeToken() {
    return _Play("ForgedClaimsUnderARealSignature");
}

bool Neighbour::_UseExpiredToken() {
    if (_expiredToken.isEmpty())
        return false;
    _Refused(_Send(_requests.Get(_expiredToken, UserPath(_id))).status == 200, "read with an expired token");
    return true;
}

bool Neighbour::_WriteBackendsFields() {
    return _Play("WritesWhatOnlyTheBackendWrites");
}

bool Neighbour::_PlayFromCatalogue() {
    return _Play(_dice.Pick(attacks::ForSoak()).name);
}

/// The catalogue's attack, by the neighbour's accounts against the app's user. Each of its refusals must be the one
/// that it names.
bool Neighbour::_Play(const QString& name) {
    if (_user.isEmpty() || !_isRegistered)
        return false;
    const std::vector<attacks::Attack> rows = attacks::ForSoak();
    const auto row = std::ranges::find_if(rows, [&](const attacks::Attack& attack) { return name == attack.name; });
    if (row == rows.end())
        _phone.Fail("The catalogue has no attack " + name + " that a live phone can take.");
    _Note("neighbour: the catalogue's " + name);
    _anonymous.idToken = MemberText(_Send(_requests.Renew(_anonymous.refreshToken)).json(), "id_token");
    attacks::Neighbourhood neighbourhood(*_phone.backend.operator->(), std::make_unique<InProcess>(_transport),
                                         {.id = _user}, _anonymous, {_id, _token, _refreshToken});
    // Judged as the catalogue's own harness judges it: by all of the victim's data, the account among it.
    neighbourhood.victimEmail = Firebase().firebaseUser->email;
    neighbourhood.victimPhone = MemberText(_phone.backend->Document(UserSecretPath(_user)).value_or(Json()), "phone");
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
    return true;
}

bool Neighbour::_PoisonScore() {
    if (!_isRegistered)
        return false;
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double poison = _dice.Pick({std::nan(""), Infinity, -Infinity});
    const Json scores = {{_id.toStdString(), {{"tasteScore", poison}, {"portionScore", 8.0}}}};
    const QString path = "partners/" + small::Kozbasi + "/secret/scores";
    _Refused(_Send(_Merge(path, scores)).status == 200, QString("give a score of %1").arg(poison));
    return true;
}

bool Neighbour::_OrderWhatIsRefused() {
    if (!_isRegistered)
        return false;
    const Choice mild{small::Acisiz, small::AciSeviyesi};
    const Choice hot{small::Acili, small::AciSeviyesi};
    const Json adana = Line(small::AdanaDurum, {mild});
    struct Case {
        const char* what;
        Json lines;
        int paymentMethod = 0;
        QString address = OwnAddress;
    };
    const Case chosen = _dice.Pick<Case>({
        {"below the restaurant's least", Json::array({Line(small::Ayran, {})})},
        {"above the restaurant's most", Json(std::vector<Json>(17, adana))},
        {"without its forced choice", Json::array({Line(small::AdanaDurum, {})})},
        {"with two choices of one", Json::array({Line(small::AdanaDurum, {mild, hot})})},
        {"with an extra twice", Json::array({Line(small::AdanaDurum, {mild}, {small::Kasar, small::Kasar})})},
        {"without a fixed ingredient", Json::array({Line(small::AdanaDurum, {mild}, {}, {small::Lavas})})},
        {"paid in stars it does not have", Json::array({adana}), PaidInStars},
        {"to the user's address", Json::array({adana}), 0, HomeAddress().code},
    });
    const Json restaurant =
        _phone.backend->Document(local_backend::RestaurantPath(small::Istanbul, small::Kozbasi)).value();
    Json lines = chosen.lines;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i)
        lines[i]["code"] = QString("komsu%1").arg(i);
    const Json order = {{"code", QString("komsu%1").arg(_dice.Below(1 << 30))},
                        {"restaurant", {{"code", small::Kozbasi}}},
                        {"address", {{"code", chosen.address}}},
                        {"orderItems", lines},
                        {"paymentMethod", chosen.paymentMethod},
                        {"notes", ""}};
    const QString result = _Call(
        "order",
        {{"order", codec::JsonText(order)}, {"price", ClientPrice(restaurant, lines)}, {"cityCode", small::Istanbul}});
    _Refused(result == "SUCCESS", QString("place an order ") + chosen.what);
    return true;
}

bool Neighbour::_RedeemAgain() {
    if (!_isRegistered)
        return false;
    const auto invitation = codec::Invitation::FromText(_phone.backend->IssueInvitation(), _settings.phoneSalt).value();
    const Json codes = {{"batchCode", invitation.batchCode},
                        {"partnerCode", invitation.partnerCode},
                        {"invitationCode", invitation.invitationCode}};
    // A second scan by the same user may succeed, but takes no second use.
    const auto usesLeft = [&] {
        return codec::Member(_phone.backend->Document("invitations/" + invitation.invitationCode).value(), "uses");
    };
    if (_Call("QR", codes) != "SUCCESS")
        return true;
    const Json before = usesLeft();
    _Refused(_Call("QR", codes) == "SUCCESS" && usesLeft() != before, "redeem one invitation twice");
    return true;
}

bool Neighbour::_FloodSignIn() {
    const bool hasEmail =
        ViewControllerExtension::Instance && Firebase().firebaseUser && !Firebase().firebaseUser->isAnonymous;
    if (!hasEmail)
        return false;
    const QString email = Firebase().firebaseUser->email;
    const QString password = Customer().password;
    const bool couldSignIn = _SignsIn(email, password);
    for (int attempt = 0; attempt < WrongSignIns; ++attempt)
        _Refused(_SignsIn(email, QString("tahmin%1").arg(attempt)), "sign in with a wrong password");
    // The backend slows down sign-ins to an address that wrong passwords were sent to, and says so; the few
    // wrong ones sent here hold the owner back for a second or two at most. Anything else is a fault.
    const Answer reply = _SignIn(email, password);
    if (couldSignIn && reply.status != 200 && !QString::fromUtf8(reply.body).contains("TOO_MANY_ATTEMPTS"))
        _phone.Fail("After the neighbour's flood of wrong passwords, the app's user can no longer sign in.");
    return true;
}

bool Neighbour::_ActOnUsersOrder() {
    if (_user.isEmpty() || !Root().user || Root().orders().isEmpty())
        return false;
    const Order order = _dice.Pick(Root().orders());
    const Json target = {{"partnerCode", order.restaurant.code}, {"orderCode", order.code}};
    Json arguments = target;
    if (_dice.Chance(0.5)) {
        arguments.update({{"orderStatus", _dice.Pick({CancelledByUser, Complete})}, {"cancellationReason", ""}});
        _Refused(_Call("orderStatus", arguments) == "SUCCESS", "move the user's order");
    } else {
        arguments.update({{"code", "komsu"}, {"complaint", "Soğuk geldi."}, {"userInfo", ""}});
        _Refused(_Call("complain", arguments) == "SUCCESS", "complain about the user's order");
    }
    return true;
}

/// Each account may ask for a few codes a day, so a flood comes from newcomers.
bool Neighbour::_FloodNumber() {
    const double now = _phone.machine.clock.epochMillis();
    std::erase_if(_codesSent, [now](double sent) { return now - sent > DayMillis; });
    for (int account = 0; account < 3; ++account) {
        const QString email = QString("komsu%1@example.org").arg(_dice.Below(1 << 30));
        const Json session =
            _SignUp({{"email", email}, {"password", codec::Password(email, Password, _settings.emailSalt)}});
        if (_Call("startVerification", {{"phone", FloodedNumber}}, MemberText(session, "idToken")) == "SUCCESS")
            _codesSent.push_back(now);
    }
    _Refused(std::ssize(_codesSent) > CodesADay, QString("send more than %1 codes a day to one number").arg(CodesADay));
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

QString Neighbour::_Call(const QString& function, const Json& arguments, const QString& token) {
    return wire::ResultOf(_settings, _Send(_requests.Call(token.isEmpty() ? _token : token, function, arguments)).body);
}

void Neighbour::_Refused(bool isDone, const QString& what) const {
    if (isDone)
        _phone.Fail("The neighbour could " + what + '.');
}

QStringList Neighbour::_UsersPaths() {
    if (_user.isEmpty())
        return {};
    QStringList paths = _phone.backend->DocumentPaths(UserPath(_user));
    paths.prepend(UserPath(_user));
    if (ViewControllerExtension::Instance && Root().user)
        for (const Order& order : Root().orders())
            paths << OrderPath(order.restaurant.code, order.code);
    paths.removeDuplicates();
    return paths;
}

Neighbour::Snapshot Neighbour::_UsersData() {
    Snapshot data;
    for (const QString& path : _UsersPaths())
        data[path] = _phone.backend->Document(path).value_or(nullptr);
    return data;
}

Answer Neighbour::_SignIn(const QString& email, const QString& password) {
    const Json body = {{"email", email}, {"password", codec::Password(email, password, _settings.emailSalt)}};
    return _Send(_requests.Accounts("signInWithPassword", body));
}

bool Neighbour::_SignsIn(const QString& email, const QString& password) {
    return _SignIn(email, password).status == 200;
}

void Neighbour::_Note(const QString& step) const {
    diary::Note(_phone.machine.clock, step);
}

} // namespace soak
