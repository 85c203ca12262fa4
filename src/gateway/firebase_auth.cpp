#include "codec/hashes.h"
#include "engine/scene/scene.h"
#include "gateway/firebase_controller.h"
#include "gateway/operation.h"
#include "gateway/www_controller.h"
#include "model/codes.h"
#include "model/saved_login.h"
#include "orvane/constants.h"
#include "orvane/input_lock.h"

using engine::Routine;
using Kestrelworks::Orvane::InputLock;

namespace {

constexpr auto ProbePrefix = "PROBE_ACCOUNT_LOOKUPS";

/// The user's own document with the entries of the secret one laid over it.
std::optional<User> UserOf(codec::Json data, const codec::Json& secret) {
    for (const char* key :
         {"phone", "inviterRestaurantCode", "inviterRestaurantCityCode", "commissionSpent", "lastSeenNotification"}) {
        if (secret.contains(key))
            data[key] = secret[key];
    }
    return codec::FromJson<User>(data);
}

User AddressesOnly(const User& user) {
    return {.activeAddressCode = user.activeAddressCode, .addresses = user.addresses};
}

} // namespace

Routine FirebaseController::Anonymous(QString resultCode) {
    return _Operate(resultCode, {.isSignIn = true}, [this](const Operation& operation) {
        _client.accounts().SignInAnonymously(operation.Then<cloud::Account>([=, this](const cloud::Account& account) {
            _TakeAccount(account, true);
            operation.End(true);
        }));
    });
}

Routine FirebaseController::Login(QString resultCode, QString email, QString password, bool isAuto) {
    return _SeeThrough(_Login(resultCode, email, password, isAuto));
}

Routine FirebaseController::_Login(QString resultCode, QString email, QString password, bool isAuto) {
    const InputLock lock;
    const std::optional<Account> formerAccount = firebaseUser;
    const std::optional<User> formerUser = state().user;
    co_await _DeleteAnonymous();

    QString step = GenerateResult();
    co_await _LoginInit(step, email, codec::Password(email, password, settings().emailSalt), isAuto);
    if (GetResultState(step)) {
        step = GenerateResult();
        co_await _LoginFinal(step, isAuto);
        if (!GetResultState(step))
            _Logout();
    }
    if (!GetResultState(step)) {
        co_await _FallBack(formerAccount, formerUser);
        co_return SetResult(resultCode, false, GetResultData(step));
    }

    if (WWWController::Instance && state().user && state().user->isQRCodeComplete())
        StartRoutine(WWWController::Instance->User());
    SavedLogin{email, password, _client.accounts().refreshToken()}.Save(engine::CurrentDevice());
    co_await Timestamp(GenerateResult());
    if (CheckNotifications())
        co_await Kestrelworks::Orvane::Constants::WaitForHalfSecond;
    SetResult(resultCode, true);
}

Routine FirebaseController::_LoginInit(QString resultCode, QString email, QString password, bool isAuto) {
    return _Operate(resultCode, {.fakeWait = !isAuto, .isSignIn = true}, [=, this](const Operation& operation) {
        const auto answered = [=, this](const cloud::Result<cloud::Account>& account) {
            if (!account.isFaulted())
                _TakeAccount(account.value(), false);
            else if (account.fault().message.contains(WRONG_EMAIL_DOESNT_EXIST))
                return operation.Refuse("WRONG_EMAIL_DOESNT_EXIST");
            else if (account.fault().message.contains(WRONG_PASSWORD))
                return operation.Refuse("WRONG_PASSWORD");
            operation.End(!account.isFaulted());
        };
        const auto withPassword = [=, this] {
            _client.accounts().SignIn(email, password, operation.Finally<cloud::Account>(answered));
        };
        // A start signs in with its last session first, which a stranger's wrong passwords do not hold up.
        const QString session = SavedLogin::Load(engine::CurrentDevice()).savedSession;
        if (!isAuto || session.isEmpty())
            return withPassword();
        _client.accounts().Resume(email, session,
                                  operation.Finally<cloud::Account>([=](const cloud::Result<cloud::Account>& account) {
                                      account.isFaulted() ? withPassword() : answered(account);
                                  }));
    });
}

Routine FirebaseController::_LoginFinal(QString resultCode, bool isAuto) {
    return _Operate(resultCode, {.fakeWait = !isAuto, .isSignIn = true}, [=, this](const Operation& operation) {
        const auto readSecret = [=, this](const codec::Json& data) {
            const auto take = [this, data](const cloud::Snapshot& secret) {
                const std::optional<User> user = UserOf(data, secret.data);
                if (user)
                    state().user = user;
                return user.has_value();
            };
            _client.documents().Get(_UserPath({"secret", "data"}), operation.Taking(take));
        };
        const auto found = [=, this](const cloud::Snapshot& document) {
            if (document.exists)
                return readSecret(document.data);
            if (isAuto)
                return operation.End(false);
            // A registration was cut off after the account had been made. Its password completes it.
            const codec::Json data = AddressesOnly(state().user.value_or(User())).UserToDictionary();
            _client.documents().Set(_UserPath(), data, operation.Then<std::monostate>([=](auto) { readSecret(data); }));
        };
        _client.documents().Get(_UserPath(), operation.Then<cloud::Snapshot>(found));
    });
}

Routine FirebaseController::Register(QString resultCode, QString email, QString password) {
    return _SeeThrough(_Register(resultCode, email, password));
}

Routine FirebaseController::_Register(QString resultCode, QString email, QString password) {
    const InputLock lock;
    const std::optional<Account> formerAccount = firebaseUser;
    const std::optional<User> formerUser = state().user;
    co_await _DeleteAnonymous();

    QString step = GenerateResult();
    co_await _RegisterInit(step, email, codec::Password(email, password, settings().emailSalt));
    if (GetResultState(step)) {
        step = GenerateResult();
        co_await _RegisterFinal(step);
        if (!GetResultState(step))
            _Unregister();
    }
    if (!GetResultState(step)) {
        co_await _FallBack(formerAccount, formerUser);
        co_return SetResult(resultCode, false, GetResultData(step));
    }

    SavedLogin{email, password, _client.accounts().refreshToken()}.Save(engine::CurrentDevice());
    co_await Timestamp(GenerateResult());
    SetResult(resultCode, true);
}

Routine FirebaseController::_RegisterInit(QString resultCode, QString email, QString password) {
    return _Operate(resultCode, {.fakeWait = true, .isSignIn = true}, [=, this](const Operation& operation) {
        const auto created = [=, this](const cloud::Account& account) {
            _TakeAccount(account, false);
            operation.End(true);
        };
        _client.accounts().Create(email, password, operation.Then<cloud::Account>(created));
    });
}

Routine FirebaseController::_RegisterFinal(QString resultCode) {
    return _Operate(resultCode, {.fakeWait = true}, [this](const Operation& operation) {
        _client.documents().Set(_UserPath(), state().user.value_or(User()).UserToDictionary(), operation.Written());
    });
}

Routine FirebaseController::CheckEmail(QString resultCode, QString email) {
    return _Operate(resultCode, {.fakeWait = true}, [=, this](const Operation& operation) {
        const auto answered = [operation](const cloud::Result<cloud::Account>& probe) {
            if (probe.isFaulted() && probe.fault().message.contains(WRONG_PASSWORD))
                operation.Refuse("WRONG_EMAIL_EXISTS");
            else
                operation.End(probe.isFaulted());
        };
        _client.accounts().SignIn(email, ProbePrefix + NewShortCode(), operation.Finally<cloud::Account>(answered));
        _client.accounts().AbandonSignIn();
    });
}

Routine FirebaseController::CheckPhone(QString resultCode, QString phone) {
    return _Operate(resultCode, {.fakeWait = true}, [=, this](const Operation& operation) {
        const auto answered = [operation](const cloud::Snapshot& document) {
            document.exists ? operation.Refuse("WRONG_PHONE") : operation.End(true);
        };
        _client.documents().Get({"phones", codec::PhoneKey(phone, settings().phoneSalt)},
                                operation.Then<cloud::Snapshot>(answered));
    });
}

Routine FirebaseController::_DeleteAnonymous() {
    _isAnonymousDue = false;
    if (!_isAnonymous())
        co_return;
    const auto isAnswered = std::make_shared<bool>(false);
    _client.accounts().Delete([isAnswered](const cloud::Result<>&) { *isAnswered = true; });
    while (!*isAnswered)
        co_await engine::EndOfFrame;
}

// At start-up there is no user yet, and the caller makes one.
Routine FirebaseController::_FallBack(std::optional<Account> account, std::optional<User> user) {
    if (!user || User::isComplete(firebaseUser))
        co_return;
    // A registered user who has been signed out keeps nothing of the account but its addresses.
    state().user = User::isComplete(account) ? AddressesOnly(*user) : *user;
    co_await _GoOnAnonymously();
}

Routine FirebaseController::_GoOnAnonymously() {
    // An account whose deletion failed may be gone all the same, so it is neither relied on nor left behind.
    if (_client.accounts().current())
        _client.accounts().Delete();
    const QString result = GenerateResult();
    co_await Anonymous(result);
    _isAnonymousDue = !GetResultState(result);
}

bool FirebaseController::CheckNotifications() {
    const double lastSeen = state().user ? state().user->lastSeenNotification : now();
    notifications.removeIf([=](const Notification& notification) { return notification.dateTime <= lastSeen; });
    if (notifications.isEmpty())
        return false;
    OnAnnouncementsDue.Invoke();
    return true;
}

void FirebaseController::_TakeAccount(const cloud::Account& account, bool isAnonymous) {
    StopListeners();
    firebaseUser = Account{account.id, account.email, isAnonymous};
}

void FirebaseController::_Logout() {
    StopListeners();
    _client.accounts().SignOut();
    firebaseUser.reset();
    state().user.reset();
    engine::CurrentDevice().settings.DeleteAll();
}

void FirebaseController::_Unregister() {
    _client.accounts().Delete();
    _Logout();
}
