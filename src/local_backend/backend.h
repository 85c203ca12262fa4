#pragma once

#include "codec/json.h"
#include "local_backend/catalogue.h"
#include "local_backend/failure.h"
#include "local_backend/invitation_terms.h"
#include "local_backend/options.h"
#include "local_backend/order_status.h"
#include "local_backend/server/message.h"
#include "local_backend/settings.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace local_backend {

class Readers;
class Store;
struct Context;

/// The four services behind one handler. Any thread may call it. Each call is one transaction, and first lets the
/// kitchen catch up with the clock; reads of documents and files are served beside the writer, from a snapshot in
/// which no step of the kitchen is due. All but `Handle` throw std::runtime_error when they cannot do what is asked.
class Backend {
public:
    explicit Backend(Options options = {});
    ~Backend();

    const Settings& settings() const { return _settings; }

    Reply Handle(const Request& request);
    /// The latest request that failed for want of room or on damaged data, if any did.
    std::optional<DataFault> lastFault() const;

    /// Puts every document and file of `catalogue` in place, and notes whose the users' orders and feedback among them
    /// are.
    void LayIn(const Catalogue& catalogue);
    /// The same, unless this data has had a catalogue already; `make` is then not called.
    void LayInOnce(const std::function<Catalogue(double nowMillis)>& make);

    /// The text of a new invitation's QR code.
    QString IssueInvitation(const InvitationTerms& terms = {});

    /// While the kitchen is held no order moves by itself. On release each order begins its present step anew.
    void HoldKitchen(bool isHeld = true);
    /// Any move at all, with its effect on the summary and the stars. The kitchen goes on from there.
    void MoveOrder(const QString& orderCode, OrderStatus status, const QString& cancellationReason = {});

    // Direct access, past the rules. Documents are plain JSON objects.
    std::optional<codec::Json> Document(const QString& path);
    void PutDocument(const QString& path, const codec::Json& fields);
    void DeleteDocument(const QString& path);
    /// The documents at any depth below `path`, sorted.
    QStringList DocumentPaths(const QString& path);

    std::optional<QByteArray> File(const QString& path);
    /// The files at any depth below `path`, sorted.
    QStringList FilePaths(const QString& path);
    void PutFile(const QString& path, const QByteArray& bytes);
    void DeleteFile(const QString& path);

    /// `password` is the one that a client sends. Gives the account's id.
    QString PutAccount(const QString& email, const QString& password);
    std::optional<QString> AccountId(const QString& email);
    /// Every account, the anonymous ones too.
    QStringList AccountIds();

private:
    template <typename Work>
    auto _Transact(Work work);
    /// None unless the request only reads, and may be served beside the writer.
    std::optional<Reply> _Read(const Request& request);

    const Options _options;
    std::mutex _mutex;
    std::unique_ptr<Store> _store;
    /// None when the data is in memory, where only the writer can see it.
    std::unique_ptr<Readers> _readers;
    Settings _settings;
    QByteArray _signingKey;
    std::atomic<bool> _isKitchenHeld = false;
    mutable std::mutex _faultMutex;
    std::optional<DataFault> _lastFault;
};

} // namespace local_backend
