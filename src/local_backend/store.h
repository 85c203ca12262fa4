#pragma once

#include "codec/json.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace local_backend {

/// A document as it travels, so that reading one needs no conversion.
struct WireDocument {
    QByteArray fields;
    qint64 createdMicros = 0;
    qint64 updatedMicros = 0;
};

/// How much is stored at a path and below it.
struct Usage {
    qint64 count = 0;
    qint64 bytes = 0;
};

struct Account {
    QString id;
    QString email;
    QString passwordHash;

    bool isAnonymous() const { return email.isEmpty(); }
};

/// A document outside a user's own that holds something of theirs: whole, like an order, or one entry of a map that
/// others share, like a score.
struct Trace {
    QString path;
    bool isWhole = false;
};

/// The kitchen's note of an order. It is kept for ever, so that no order code is taken twice.
struct Ticket {
    QString orderCode;
    QString restaurantCode;
    QString cityCode;
    double due = 0; ///< When the order moves on; 0 once it has ended.
};

/// The database. One thread at a time; its errors are exceptions.
class Store {
public:
    /// What a served backend writes beside its database, for its clients.
    static constexpr auto SettingsFileName = "backend.json";

    /// With no folder the database is in memory.
    Store(const QString& folder, bool isSynced);
    /// A connection that only reads the database in `folder`, beside its one writer. Each of its transactions reads
    /// one snapshot, and waits on no commit.
    static std::unique_ptr<Store> Reader(const QString& folder);
    ~Store();

    std::optional<WireDocument> ReadWire(const QString& path);
    /// A change always advances the update time, even when the clock has not.
    void WriteWire(const QString& path, const QByteArray& fields, double now);
    /// Sets one entry of the map document at `path`, which is made if missing, in time that does not grow with its
    /// other entries. The update time advances as for any change.
    void WriteEntry(const QString& path, const QString& key, const codec::Json& value, double now);
    std::optional<codec::Json> Read(const QString& path);
    void Write(const QString& path, const codec::Json& fields, double now);
    void Delete(const QString& path);
    QStringList PathsBelow(const QString& path);
    /// The document at `path` and those below it.
    Usage DocumentUsage(const QString& path);

    std::optional<QByteArray> ReadFile(const QString& path);
    bool HasFile(const QString& path);
    /// None when there is no such file.
    std::optional<qint64> FileSize(const QString& path);
    void WriteFile(const QString& path, const QByteArray& bytes);
    void DeleteFile(const QString& path);
    QStringList FilePathsBelow(const QString& path);
    /// The files below `path`, but for the one at `except`.
    Usage FileUsageBelow(const QString& path, const QString& except);
    /// Deletes the documents and the files.
    void DeleteBelow(const QString& path);
    /// Deletes the documents below `path` that have not changed since `time`.
    void DeleteUnchangedSince(const QString& path, double time);
    /// What the database holds, by the pages in use.
    qint64 UsedBytes();

    std::optional<Account> AccountById(const QString& id);
    std::optional<Account> AccountByEmail(const QString& email);
    QStringList AccountIds();
    void AddAccount(const Account& account);
    void DeleteAccount(const QString& id);

    /// Notes that `path` holds something of `owner`'s, which counts against them when it is theirs whole; a note kept
    /// already stays as it is.
    void AddTrace(const QString& owner, const QString& path, bool isWhole);
    /// Whether the document, which is someone's whole, counts against them.
    void CountTrace(const QString& owner, const QString& path, bool isCounted);
    /// Notes whose the documents of users' requests are, where they were put in place by other means.
    void NoteTraces();
    QList<Trace> TracesOf(const QString& owner);
    /// The documents that are the owner's whole and count against them, which they may have anywhere.
    Usage WholeTraceUsage(const QString& owner);
    void DeleteTraces(const QString& owner);

    std::optional<Ticket> ReadTicket(const QString& orderCode);
    /// The tickets of orders under way that are due at `time` or before, the earliest first.
    QList<Ticket> TicketsDue(double time);
    bool IsTicketDue(double time);
    void WriteTicket(const Ticket& ticket);

private:
    friend class Transaction;

    template <typename Row, typename... Values>
    QList<Row> _Rows(std::string_view sql, const Values&... values);
    template <typename Row, typename... Values>
    std::optional<Row> _Row(std::string_view sql, const Values&... values);
    template <typename... Values>
    void _Run(std::string_view sql, const Values&... values);
    /// Keeps the whole map `fields` of the document by its entries, after those it has.
    void _Split(const QString& path, const QByteArray& fields);
    void _Touch(const QString& path, double now);

    Store() = default;

    std::unique_ptr<SQLite::Database> _database;
    bool _isReader = false;
    /// By their SQL, which is always a literal.
    std::map<std::string_view, std::unique_ptr<SQLite::Statement>> _statements;
};

/// Undoes its changes unless it is committed. It shuts out other writers from its start; on a reader it holds one
/// snapshot from its first read.
class Transaction {
public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Store& _store;
    bool _isOpen = true;
};

} // namespace local_backend
