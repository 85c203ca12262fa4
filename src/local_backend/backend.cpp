/*
 * Carries out requests against a `Store`. `Handle` prepares a request, tries `_Read`, and
 * otherwise goes through `_Transact`, which holds the mutex and a transaction, moves the kitchen
 * on and then runs the work; `Route` picks the service in both cases. Most other public methods
 * are short pieces of work for `_Transact`. Work is committed when it returns, so an exception
 * leaves none of its writes, except those made before a call of `unlocked`. `Handle` turns
 * exceptions into replies, while the other methods let them through.
 */
#include "local_backend/backend.h"

#include "local_backend/accounts.h"
#include "local_backend/context.h"
#include "local_backend/documents.h"
#include "local_backend/functions.h"
#include "local_backend/invitations.h"
#include "local_backend/kitchen.h"
#include "local_backend/readers.h"
#include "local_backend/secrets.h"
#include "local_backend/storage.h"

#include <QDebug>

#include <exception>
#include <optional>
#include <utility>

namespace local_backend {
namespace {

constexpr auto SettingsPath = "private/settings";
constexpr auto CataloguePath = "private/catalogue";
constexpr int SigningKeyLength = 43;
/// As many as read at once, which is more than the server has workers for reads.
constexpr int MostReaders = 16;

// Draws settings and a signing key only when the store has none, so that both stay the same over
// restarts.
codec::Json KeptSettings(Store& store, double now) {
    Transaction transaction(store);
    if (const auto kept = store.Read(SettingsPath))
        return *kept;
    codec::Json drawn = codec::ToJson(Settings::Draw());
    drawn["signingKey"] = RandomText(SigningKeyLength);
    store.Write(SettingsPath, drawn, now);
    transaction.Commit();
    return drawn;
}

QString FilesRoot(const Settings& settings) {
    return "/v0/b/" + settings.storageBucket + "/o";
}

QString DocumentsAction(const Settings& settings, const QString& action) {
    return "/v1/" + DocumentsRoot(settings) + ':' + action;
}

// Decoded once, before any comparison, so a "%2F" within a file's path reaches the services as a
// slash.
QString PathOf(const Request& request) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(request.path()));
}

/// Downloads and reads of documents, which change nothing.
bool OnlyReads(const Settings& settings, const Request& request) {
    const QString path = PathOf(request);
    return (request.method == "GET" && path.startsWith(FilesRoot(settings) + '/')) ||
           (request.method == "POST" && path == DocumentsAction(settings, "batchGet"));
}

Reply Route(const Context& context, const Request& request) {
    Require(request.body.size() <= MaxBodyBytes, Status::TooLarge, "The request is too large.");
    const Settings& settings = context.settings;
    QString rest = PathOf(request);
    // Cuts the prefix off `rest` only when it matches, so the tests that follow a miss still see
    // the full path. With the files' root "/v0/b/B/o", the path "/v0/b/B/o/a.png" leaves "a.png".
    const auto enters = [&rest](const QString& prefix) {
        const bool isBelow = rest.startsWith(prefix);
        rest.remove(0, isBelow ? prefix.size() : 0);
        return isBelow;
    };

    if (request.method == "GET" && enters(FilesRoot(settings) + '/'))
        return ServeFile(context, request, rest);
    if (request.method == "POST") {
        if (rest == DocumentsAction(settings, "batchGet"))
            return GetDocuments(context, request);
        if (rest == DocumentsAction(settings, "commit"))
            return CommitWrites(context, request);
        if (rest == FilesRoot(settings))
            return AcceptUpload(context, request);
        if (rest == "/securetoken.googleapis.com/v1/token")
            return RenewToken(context, request);
        if (enters("/identitytoolkit.googleapis.com/v1/accounts:"))
            return ServeAccounts(context, request, rest);
        if (enters('/' + settings.projectId + "/europe-west1/"))
            return CallFunction(context, request, rest);
    }
    return ErrorReply(Status::NotFound, "There is no such service.");
}

// `NoteTraces` comes after the documents have been written. The document at `CataloguePath` is the
// mark by which `LayInOnce` knows that a catalogue is there.
void Lay(const Context& context, const Catalogue& catalogue) {
    for (const auto& [path, fields] : catalogue.documents)
        context.Write(path, fields);
    for (const auto& [path, bytes] : catalogue.files)
        context.store.WriteFile(path, bytes);
    context.store.NoteTraces();
    context.Write(CataloguePath, {{"dateTime", context.now}});
}

} // namespace

template <typename Work>
auto Backend::_Transact(Work work) {
    std::unique_lock lock(_mutex);
    // Optional because `unlocked` ends it and begins another in the middle of the work. Declared
    // after the lock, it is destroyed first, while the mutex is still held.
    std::optional<Transaction> transaction(std::in_place, *_store);
    const auto unlocked = [&](const std::function<void()>& slow) {
        transaction->Commit();
        transaction.reset();
        lock.unlock();
        // An exception from the slow work is held back until the lock and a new transaction are in
        // place, since the code it passes through may still use the store.
        std::exception_ptr failure;
        try {
            slow();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        transaction.emplace(*_store);
        if (failure)
            std::rethrow_exception(failure);
    };
    // The clock is read once, so `now` stays the same throughout the work, even across `unlocked`.
    const Context context{*_store, _options, _settings, _signingKey, _options.clock(), unlocked};
    // Shares the transaction with the work, so if the work fails these steps are undone with it,
    // and the next call takes them again.
    if (!_isKitchenHeld)
        RunKitchen(context);
    // A void result cannot be kept in a variable, hence the two branches. In both, the commit
    // follows the work.
    if constexpr (std::is_void_v<decltype(work(context))>) {
        work(context);
        transaction->Commit();
    } else {
        auto result = work(context);
        transaction->Commit();
        return result;
    }
}

// An empty result means that the request has not been answered and must go through `_Transact`.
std::optional<Reply> Backend::_Read(const Request& request) {
    if (!_readers || !OnlyReads(_settings, request))
        return std::nullopt;
    const Readers::Lease reader = _readers->Take();
    // Declared after the lease, so the transaction ends before the reader is given back.
    const Transaction snapshot(*reader);
    // No `unlocked` is passed, so a service that `OnlyReads` lets through must not need it.
    const Context context{*reader, _options, _settings, _signingKey, _options.clock()};
    // Only the writer takes the kitchen's steps, so that every order is read as it stands now.
    if (!_isKitchenHeld && context.store.IsTicketDue(context.now))
        return std::nullopt;
    return Route(context, request);
}

Backend::Backend(Options options) : _options(std::move(options)) {
    try {
        _store = std::make_unique<Store>(_options.dataFolder, _options.isSynced);
        // Without a data folder there are no readers, and `_Read` leaves every request to
        // `_Transact`.
        if (!_options.dataFolder.isEmpty())
            _readers = std::make_unique<Readers>(_options.dataFolder, MostReaders);
        const codec::Json kept = KeptSettings(*_store, _options.clock());
        // Settings that cannot be parsed become empty ones, which the check of the pass phrase
        // below is there to catch.
        _settings = codec::FromJson<Settings>(kept).value_or(Settings());
        _signingKey = codec::MemberText(kept, "signingKey").toUtf8();
        if (_settings.passPhrase.isEmpty() || _signingKey.isEmpty())
            throw DataFault(DataFault::Cause::Damaged, "its settings are damaged");
        // Before any request, and without the kitchen, which moves on only once it is asked.
        Transaction transaction(*_store);
        ForgetGuestAccounts({*_store, _options, _settings, _signingKey, _options.clock()});
        transaction.Commit();
    } catch (const DataFault& fault) {
        // Handled apart from other exceptions so that the cause is passed on with the longer text.
        throw DataFault(fault.cause, "Cannot use the data folder " + _options.dataFolder + ": " + fault.what());
    } catch (const std::exception& error) {
        throw Error("Cannot use the data folder " + _options.dataFolder + ": " + error.what());
    }
}

Backend::~Backend() = default;

// The fault has a mutex of its own, so asking for it does not wait for a request that holds the
// store. The caller gets a copy.
std::optional<DataFault> Backend::lastFault() const {
    const std::scoped_lock lock(_faultMutex);
    return _lastFault;
}

Reply Backend::Handle(const Request& sent) {
    try {
        // Parsing and opening the arguments happen before the lock is taken, so they hold up no
        // other request.
        Request request = WithJsonBody(sent);
        request.arguments = OpenArguments(request, _settings.passPhrase);
        if (auto reply = _Read(request))
            return std::move(*reply);
        return _Transact([&](const Context& context) { return Route(context, request); });
    } catch (const Failure& failure) {
        // A refusal by one of the services, which tells the sender why. The faults below go to the
        // log in full, and the sender gets a general text.
        return ErrorReply(failure.status, failure.what());
    } catch (const DataFault& fault) {
        qWarning() << "The local backend failed:" << fault.what();
        const std::scoped_lock lock(_faultMutex);
        _lastFault = fault;
        return ErrorReply(Status::Broken, "The request could not be carried out.");
    } catch (const std::exception& error) {
        qWarning() << "The local backend failed:" << error.what();
        return ErrorReply(Status::Broken, "The request could not be carried out.");
    }
}

void Backend::LayIn(const Catalogue& catalogue) {
    _Transact([&](const Context& context) { Lay(context, catalogue); });
}

void Backend::LayInOnce(const std::function<Catalogue(double)>& make) {
    if (Document(CataloguePath))
        return;
    // Made outside the transaction, for it is slow; meanwhile another process may have laid one in.
    const Catalogue catalogue = make(_options.clock());
    _Transact([&](const Context& context) {
        // Looked up again in the transaction that lays it in, so a catalogue that came meanwhile
        // stays and this one is dropped.
        if (!context.store.Read(CataloguePath))
            Lay(context, catalogue);
    });
}

QString Backend::IssueInvitation(const InvitationTerms& terms) {
    return _Transact([&](const Context& context) { return NewInvitation(context, terms); });
}

void Backend::HoldKitchen(bool isHeld) {
    _Transact([&](const Context& context) {
        // Resumes only on a change from held to free; repeating either call does nothing here.
        // `_Transact` tests the flag before this work, so a release reaches `ResumeKitchen`
        // without `RunKitchen` having run first.
        if (_isKitchenHeld.exchange(isHeld) && !isHeld)
            ResumeKitchen(context);
    });
}

void Backend::MoveOrder(const QString& orderCode, OrderStatus status, const QString& cancellationReason) {
    _Transact([&](const Context& context) {
        // Unless the kitchen is held, its due steps have just been taken, so the new status is set
        // on top of them.
        const auto ticket = TicketOf(context, orderCode);
        if (!ticket)
            throw Error("There is no order " + orderCode);
        SetStatus(context, *ticket, status, cancellationReason);
    });
}

// Even a plain read goes through `_Transact`, so the document shows the kitchen's due steps as
// well.
std::optional<codec::Json> Backend::Document(const QString& path) {
    return _Transact([&](const Context& context) { return context.store.Read(path); });
}

void Backend::PutDocument(const QString& path, const codec::Json& fields) {
    _Transact([&](const Context& context) { context.Write(path, fields); });
}

void Backend::DeleteDocument(const QString& path) {
    _Transact([&](const Context& context) { context.store.Delete(path); });
}

QStringList Backend::DocumentPaths(const QString& path) {
    return _Transact([&](const Context& context) { return context.store.PathsBelow(path); });
}

std::optional<QByteArray> Backend::File(const QString& path) {
    return _Transact([&](const Context& context) { return context.store.ReadFile(path); });
}

QStringList Backend::FilePaths(const QString& path) {
    return _Transact([&](const Context& context) { return context.store.FilePathsBelow(path); });
}

void Backend::PutFile(const QString& path, const QByteArray& bytes) {
    _Transact([&](const Context& context) { context.store.WriteFile(path, bytes); });
}

void Backend::DeleteFile(const QString& path) {
    _Transact([&](const Context& context) { context.store.DeleteFile(path); });
}

// Goes through the same checks as a sign-up by request, but a refusal reaches the caller as an
// exception.
QString Backend::PutAccount(const QString& email, const QString& password) {
    return _Transact([&](const Context& context) { return Register(context, email, password).id; });
}

std::optional<QString> Backend::AccountId(const QString& email) {
    const auto account = _Transact([&](const Context& context) { return context.store.AccountByEmail(email); });
    return account ? std::optional(account->id) : std::nullopt;
}

QStringList Backend::AccountIds() {
    return _Transact([](const Context& context) { return context.store.AccountIds(); });
}

} // namespace local_backend
