#pragma once

#include "cloud/client.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "gateway/firebase_timestamp.h"
#include "model/app_state.h"
#include "orvane/utilities/bool_extender.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <source_location>

class FirebaseSubcontroller;

struct FirebaseResult {
    Kestrelworks::Orvane::BoolExtender state{};
    QString data;   ///< after a failure, the text to show
    int status = 0; ///< after a failure, the HTTP status of the backend's refusal; 0 when none came
};

/// The only code that talks to the backend. Each operation is a routine that reports into a result slot:
///
///     const QString result = gateway.GenerateResult();
///     co_await gateway.GetCities(result);
///     if (!gateway.GetResultState(result))
///         Show(gateway.GetResultData(result));
///
/// An operation holds an input lock, writes what it loads into the app state, and fails after 10 s without an answer
/// (a callable function after 70 s). Once begun it runs to its end, even when its caller is stopped.
class FirebaseController : public engine::Component {
public:
    using Routine = engine::Routine;

    static constexpr auto WRONG_EMAIL_DOESNT_EXIST = cloud::Accounts::NoSuchAccount;
    static constexpr auto WRONG_PASSWORD = cloud::Accounts::WrongPassword;
    /// What `VerifyNeighbourhood` leaves in its slot in place of a text.
    static constexpr auto NEEDS_CORRECTION = "NEEDS_CORRECTION";
    static constexpr auto FAULTED = "FAULTED";

    static inline engine::Ref<FirebaseController> Instance;

    /// `client` outlives the scene; `state` need not.
    FirebaseController(cloud::Client& client, const AppState& state) : _client(client), _state(state.handle()) {}

    engine::Event<QString> OnStarsRose; ///< at the restaurant with this code
    engine::Event<> OnRewardsChanged;
    engine::Event<> OnRewardsSpentChanged;
    engine::Event<> OnAnnouncementsDue; ///< a sign-in has left unseen ones, and only those, in `notifications`

    std::optional<Account> firebaseUser;
    FirebaseTimestamp firebaseTimestamp;
    bool firebaseLock = false;
    int firebaseVersion = 0; ///< the lowest app version that may run
    QString firebaseNotification;
    QString firebaseCustomBanner;
    QList<Notification> notifications; ///< newest first
    /// Whether the latest request that failed was answered by the backend with an error, so that the connection works.
    bool wasLastFaultAnswered = false;

    double now() const { return firebaseTimestamp.millis(); }
    /// The user is registered and has verified a phone.
    bool isFullComplete() const;
    const cloud::BackendSettings& settings() const { return _client.settings(); }
    /// An empty one once the app's own has been destroyed.
    AppState& state() const;
    /// Changes the user, if there is one, in a way that the failure of a write under way does not take back.
    void ChangeUser(const std::function<void(User&)>& change);

    QString GenerateResult();
    /// An empty `data` stands for the general error text.
    void SetResult(const QString& resultCode, bool value, const QString& data = {});
    bool GetResultBusy(const QString& resultCode) const;
    bool GetResultState(const QString& resultCode) const;
    QString GetResultData(const QString& resultCode) const;
    /// After a failure, the HTTP status with which the backend refused the request, so that it changed nothing; 0 when
    /// there was no answer, or one that cannot be read.
    int GetResultStatus(const QString& resultCode) const;
    /// Waits for the slot, and fails it 10 s after the engine time `timer`. `fakeWait` lasts until 1 s after `timer`.
    Routine Wait(QString resultCode, double timer, bool fakeWait);

    Routine Timestamp(QString resultCode);
    /// Leaves the file's address in the slot, with blanks for "%20". Takes no lock, and neither does `Upload`.
    Routine Download(QString resultCode, QString path);
    Routine Upload(QString resultCode, QString localPath, QString remotePath);
    static void Print(const QString& text);

    Routine Anonymous(QString resultCode);
    /// When this or `Register` fails while the app has a user, the app goes on with that user's addresses.
    Routine Login(QString resultCode, QString email, QString password, bool isAuto);
    Routine Register(QString resultCode, QString email, QString password);
    /// Drops the announcements that the user has seen. True when some are left, and `OnAnnouncementsDue` was raised.
    bool CheckNotifications();
    /// Succeeds when the e-mail is free; `CheckPhone` likewise.
    Routine CheckEmail(QString resultCode, QString email);
    Routine CheckPhone(QString resultCode, QString phone);

    Routine AppData(QString resultCode);
    Routine Notifications(QString resultCode);
    Routine GetCities(QString resultCode);
    Routine GetDistricts(QString resultCode, QString cityCode);
    Routine GetNeighbourhoods(QString resultCode, QString cityCode, QString districtCode);
    Routine VerifyNeighbourhood(QString resultCode, QString neighbourhoodCode);
    Routine GetRestaurants(QString resultCode, QString neighbourhoodCode);
    Routine GetRestaurant(QString resultCode, QString cityCode, QString restaurantCode);
    Routine GetInviterRestaurant(QString resultCode, QString cityCode, QString restaurantCode);
    Routine GetComments(QString resultCode, QString cityCode, QString restaurantCode, QString foodCode);
    Routine GetRewards(QString resultCode, QString cityCode);
    Routine GetOrders(QString resultCode, QString addressCode);
    Routine GetOrder(QString resultCode, QString restaurantCode, QString orderCode);
    Routine GetHistory(QString resultCode);
    Routine GetBlocked(QString resultCode);

    // These six are optimistic: they change the user at once, and put the old one back when they fail.
    Routine UpdateAddresses(QString resultCode, QString districtCode, QString districtName, QString neighbourhoodCode,
                            QString neighbourhoodName);
    /// When the outcome is unknown, reads the user back: it succeeds when the addresses are found stored, and else
    /// fails with "ADDRESS_UNKNOWN" when even that cannot be learnt.
    Routine SaveAddresses(QString resultCode, QString name, QString details);
    Routine SetActiveAddressCode(QString resultCode, QString code);
    Routine SetRating(QString resultCode, QString orderCode, float tasteScore, float portionScore);
    /// Fails unsent unless the menu of the basket's restaurant is loaded and has the food of every line.
    Routine CompleteBasket(QString resultCode);
    Routine SetOrderStatus(QString resultCode, QString orderCode, OrderStatus orderStatus);

    Routine SetLastSeenNotification(QString resultCode);
    Routine StartVerification(QString resultCode, QString phone);
    Routine FinishVerification(QString resultCode, QString phone, QString code);
    Routine SetInviterRestaurant(QString resultCode, QString batchCode, QString partnerCode, QString invitationCode);
    Routine Comment(QString resultCode, QString cityCode, QString restaurantCode, QString foodCode, QString title,
                    QString description);
    Routine Complain(QString resultCode, QString orderCode, QString partnerCode, QString complaint);
    /// Deletes the account at the backend, and changes nothing here. Succeeds too when the reply is lost but the
    /// account is found to be gone.
    Routine Delete(QString resultCode);
    /// Succeeds only when the backend answers that the signed-in account has been deleted.
    Routine IsAccountGone(QString resultCode);

    // Each listener replaces the one of its kind before it.
    void ListenRewards(const QString& cityCode);
    /// Stops itself when the order is over.
    void ListenBasket(const QString& restaurantCode, const QString& orderCode);
    /// Stops itself at the first change that finds no order under way.
    void ListenRewardsSpent();
    /// For when `GetOrders` has failed: adds the orders that the user lacks as soon as it can, and then stops.
    void ListenOrders(const QString& addressCode);
    void StopListeners();

protected:
    void OnCreated() override;
    void OnDestroy() override { StopListeners(); }
    void OnAppQuit() override;

private:
    struct Shape;
    class Operation;
    using Request = std::function<void(const Operation&)>;
    using Caller = std::source_location;
    /// Puts a document into the app state; false when it is not what the operation needs.
    using Take = std::function<bool(const cloud::Snapshot&)>;
    /// Changes the user and gives what to send; none when the change cannot be made.
    template <class Sent>
    using UserChange = std::function<std::optional<Sent>(User&)>;
    /// The backend's refusals that the app explains, each with the string table's code for its explanation.
    using Refusals = QHash<QString, QString>;

    Routine _Operate(QString resultCode, Shape shape, Request request, Caller caller = Caller::current());
    Routine _Perform(QString resultCode, Shape shape, Request request, Caller caller);
    Routine _SeeThrough(Routine routine);
    Routine _Read(QString resultCode, Shape shape, cloud::DocumentPath path, Take take,
                  Caller caller = Caller::current());
    Routine _Write(QString resultCode, UserChange<std::vector<cloud::Write>> change, Caller caller = Caller::current());
    Routine _Call(QString resultCode, QString function, codec::Json arguments, QStringList knownFailures = {},
                  std::function<bool(const codec::Json&)> take = {}, Caller caller = Caller::current());
    Routine _CallOptimistically(QString resultCode, QString function, UserChange<codec::Json> change,
                                Refusals refusals = {}, Caller caller = Caller::current());
    void _Send(const Operation& operation, const QString& function, const codec::Json& arguments,
               const Refusals& refusals = {}, const std::function<bool(const codec::Json&)>& take = {});
    void _SettleUser(const QString& resultCode);

    Routine _Login(QString resultCode, QString email, QString password, bool isAuto);
    Routine _LoginInit(QString resultCode, QString email, QString password, bool isAuto);
    Routine _LoginFinal(QString resultCode, bool isAuto);
    Routine _Register(QString resultCode, QString email, QString password);
    Routine _RegisterInit(QString resultCode, QString email, QString password);
    Routine _RegisterFinal(QString resultCode);
    Routine _Delete(QString resultCode);
    Routine _SaveAddresses(QString resultCode, QString name, QString details);
    Routine _DeleteAnonymous();
    Routine _FallBack(std::optional<Account> account, std::optional<User> user);
    Routine _GoOnAnonymously();
    void _TakeAccount(const cloud::Account& account, bool isAnonymous);
    void _Logout();
    void _Unregister();

    bool _isAnonymous() const { return firebaseUser && firebaseUser->isAnonymous; }
    QString _userCode() const { return firebaseUser ? firebaseUser->code : QString(); }
    cloud::DocumentPath _UserPath(const cloud::DocumentPath& below = {}) const;
    FirebaseSubcontroller& _firebaseSubcontroller() const;

    cloud::Client& _client;
    std::weak_ptr<AppState> _state;
    mutable AppState _emptyState;
    QHash<QString, FirebaseResult> _results;
    QHash<QString, User> _savedUsers;                          ///< of the optimistic writes under way, by result code
    QHash<QString, QString> _latestRuns;                       ///< the result code of each operation's latest run
    bool _isAnonymousDue = false;                              ///< a failed sign-in has left no usable account
    cloud::ListenerRegistration _listenerRegistrationStaticA;  ///< rewards
    cloud::ListenerRegistration _listenerRegistrationDynamicA; ///< the current order
    cloud::ListenerRegistration _listenerRegistrationDynamicB; ///< stars spent
    cloud::ListenerRegistration _ordersRegistration;
};
