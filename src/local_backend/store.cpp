/*
 * Keeps documents, files, accounts, traces and tickets in one SQLite database. Most calls pass
 * through _Row or _Run to _Rows, which reuses a prepared statement for each SQL literal, binds the
 * values and fills each row through the Take overload for its type. A document is either whole in
 * its `fields` or, once WriteEntry has set an entry, split into rows of `entries` that ReadWire
 * joins again. Methods that run several statements open no transaction themselves, so a caller
 * holds a Transaction around them when they must take effect together. A full disk and damaged
 * data leave as DataFault.
 */
#include "local_backend/store.h"

#include "codec/wire_value.h"
#include "local_backend/failure.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>

namespace local_backend {
namespace {

// How long SQLite retries a lock that another connection holds before the call fails.
constexpr int BusyTimeoutMillis = 8000;
// Documents keep whole microseconds while callers give milliseconds: 1500.25 is stored as 1500250.
constexpr double MicrosPerMilli = 1000;

// Runs at every opening and leaves existing tables as they are. In `sizes`, members of 5 and 7
// bytes give 2 + (6 + 8 - 1) = 15: the two braces, both members and the comma between them. A
// document without entries counts its `fields` alone.
constexpr auto Schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS documents (
        path TEXT PRIMARY KEY, created INTEGER NOT NULL, updated INTEGER NOT NULL, fields BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tickets (
        code TEXT PRIMARY KEY, restaurant TEXT NOT NULL, city TEXT NOT NULL, due REAL NOT NULL);
    CREATE INDEX IF NOT EXISTS tickets_by_due ON tickets (due);
    CREATE TABLE IF NOT EXISTS entries (
        path TEXT NOT NULL REFERENCES documents (path) ON DELETE CASCADE, key TEXT NOT NULL, member BLOB NOT NULL,
        UNIQUE (path, key));
    CREATE VIEW IF NOT EXISTS sizes AS SELECT path, length(fields) +
        coalesce((SELECT sum(length(member) + 1) - 1 FROM entries WHERE entries.path = documents.path), 0) AS bytes
        FROM documents;
    COMMIT;
)";

/// A map that grows by one entry at a time, such as an address's order summaries, is kept by its entries, each its
/// member's wire text (`"key":value`) in the order that the map had them; its document then holds `{}`. So one entry
/// is written in time that does not grow with the others, and the map is joined again when it is read. Any document
/// that has no entries is whole, as every document was before; `sizes` has each document's size as it is served.
constexpr auto EmptyFields = "{}";

// The key is written as JSON too, so that quotes and backslashes in it are escaped and members can
// be joined with commas as they are.
QByteArray MemberOf(const std::string& key, const codec::Json& wireValue) {
    return codec::WriteJson(key) + ':' + codec::WriteJson(wireValue);
}

/// Whose is what outside their own documents, so that an account's traces are found without reading everyone's, and
/// what of it counts against the account: an order while it is under way. A database from before it is indexed
/// once, as is one from before the count, from the documents that users' requests write: orders and complaints,
/// which name their user, and the maps of scores and comments, whose keys are users.
constexpr auto TraceSchema = R"(
    DROP TABLE IF EXISTS traces;
    CREATE TABLE traces (owner TEXT NOT NULL, path TEXT NOT NULL, whole INTEGER NOT NULL, counted INTEGER NOT NULL,
                         PRIMARY KEY (owner, path));
    CREATE INDEX traces_counted ON traces (owner) WHERE counted;
)";

/// Notes the traces of what is laid in from outside a user's requests, such as a database from before.
constexpr auto IndexTraces = R"(
    INSERT OR IGNORE INTO traces SELECT fields ->> '$.userCode.stringValue', path, 1,
            path GLOB 'partners/*/orders/*' AND coalesce(CAST(fields ->> '$.orderStatus.integerValue' AS INTEGER), 0) < 4
        FROM documents
        WHERE (path GLOB 'partners/*/orders/*' OR path GLOB 'partners/*/complaints/*')
          AND path NOT GLOB '*/*/*/*/*' AND fields ->> '$.userCode.stringValue' IS NOT NULL;
    INSERT OR IGNORE INTO traces SELECT entry.key, documents.path, 0, 0 FROM documents, json_each(documents.fields) AS entry
        WHERE (documents.path GLOB 'partners/*/secret/scores'
               OR documents.path GLOB 'restaurants/*/restaurants/*/comments/*')
          AND documents.path NOT GLOB '*/*/*/*/*/*/*';
)";

/// Makes the folder, and the file in it for its owner's eyes alone; SQLite gives its journals the same mode. A folder
/// that has told clients of its backend had a database, so that one missing or empty there is damage, not a first
/// start.
QString DatabaseFile(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw Error("it is no folder and cannot be made one");
    const QDir files(folder);
    QFile file(files.absoluteFilePath("backend.sqlite"));
    // An empty file with a "-wal" beside it is not gone: in WAL mode commits go to that log first
    // and reach the main file later.
    const bool isGone = !file.exists() || (file.size() == 0 && !QFile::exists(file.fileName() + "-wal"));
    if (isGone && QFileInfo(files.filePath(Store::SettingsFileName)).isFile())
        throw DataFault(DataFault::Cause::Damaged,
                        QString("backend.sqlite is missing or empty beside %1").arg(Store::SettingsFileName));
    // The database is opened without leave to create it, so the file has to exist by then. An
    // existing file keeps the mode it has.
    if (!file.exists() && !file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(file.errorString());
    return file.fileName();
}

/// Within a handler: a full disk and damaged data become a `DataFault`, and other failures go on as they are.
[[noreturn]] void RethrowAsFault(const SQLite::Exception& error, sqlite3* database) {
    // There is no handle when opening itself failed; the system error then counts as 0 and an I/O
    // error goes on unchanged.
    const int systemError = database ? sqlite3_system_errno(database) : 0;
    switch (error.getErrorCode()) {
    case SQLITE_FULL: throw DataFault(DataFault::Cause::DiskFull, error.what());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DataFault(DataFault::Cause::Damaged, error.what());
    case SQLITE_IOERR:
        // A full disk can also surface as a plain I/O error, which only the system's error number
        // tells apart.
        if (systemError == ENOSPC)
            throw DataFault(DataFault::Cause::DiskFull, error.what());
        break;
    default: break;
    }
    // Rethrows the exception being handled, so calling this outside a catch block would end the
    // program.
    throw;
}

void Bind(SQLite::Statement& statement, int index, const QString& text) {
    statement.bind(index, text.toStdString());
}

void Bind(SQLite::Statement& statement, int index, const QByteArray& bytes) {
    statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
}

void Bind(SQLite::Statement& statement, int index, double number) {
    statement.bind(index, number);
}

// A NULL column gives no data and a length of 0, hence empty bytes. An account without an e-mail
// address is thus read with an empty one, which makes it anonymous.
QByteArray Bytes(const SQLite::Statement& row, int index) {
    const SQLite::Column column = row.getColumn(index);
    const auto* data = static_cast<const char*>(column.getBlob());
    return {data, column.getBytes()};
}

QString Text(const SQLite::Statement& row, int index) {
    return QString::fromUtf8(Bytes(row, index));
}

void Take(const SQLite::Statement& row, QByteArray& bytes) {
    bytes = Bytes(row, 0);
}

void Take(const SQLite::Statement& row, qint64& number) {
    number = row.getColumn(0).getInt64();
}

void Take(const SQLite::Statement& row, QString& text) {
    text = Text(row, 0);
}

// The Take overloads read columns by position, so the order in each SELECT, or in the table for
// SELECT *, must match the order here.
void Take(const SQLite::Statement& row, WireDocument& document) {
    document = {Bytes(row, 0), row.getColumn(1).getInt64(), row.getColumn(2).getInt64()};
}

void Take(const SQLite::Statement& row, Usage& usage) {
    usage = {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

void Take(const SQLite::Statement& row, Account& account) {
    account = {Text(row, 0), Text(row, 1), Text(row, 2)};
}

void Take(const SQLite::Statement& row, Trace& trace) {
    trace = {Text(row, 0), row.getColumn(1).getInt() != 0};
}

void Take(const SQLite::Statement& row, Ticket& ticket) {
    ticket = {Text(row, 0), Text(row, 1), Text(row, 2), row.getColumn(3).getDouble()};
}

} // namespace

// Every row is read before this returns, so no caller holds a statement that is still running and
// the same SQL can be run again at once.
template <typename Row, typename... Values>
QList<Row> Store::_Rows(std::string_view sql, const Values&... values) {
    try {
        auto& statement = _statements[sql];
        // Filled only once the SQL has compiled; after a failure the place stays empty and the
        // next call tries again.
        if (!statement)
            statement = std::make_unique<SQLite::Statement>(*_database, std::string(sql));
        // Runs on success and on failure alike. A statement left unreset would refuse new values
        // and could hold its read lock open.
        const auto reset = qScopeGuard([&] { statement->tryReset(); });
        // Values are bound from 1 in the order given, so ?1 is the first one and may stand in the
        // SQL more than once.
        [[maybe_unused]] int index = 0;
        (Bind(*statement, ++index, values), ...);
        QList<Row> rows;
        while (statement->executeStep())
            Take(*statement, rows.emplace_back());
        return rows;
    } catch (const SQLite::Exception& error) {
        RethrowAsFault(error, _database->getHandle());
    }
}

// Gives the first row but reads them all, so its queries match a unique key, end in LIMIT 1 or are
// aggregates. An aggregate without GROUP BY always has one row, which is why callers can use
// value() on it.
template <typename Row, typename... Values>
std::optional<Row> Store::_Row(std::string_view sql, const Values&... values) {
    const QList<Row> rows = _Rows<Row>(sql, values...);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// The row type is a formality: statements run this way return no rows, so Take is not called.
template <typename... Values>
void Store::_Run(std::string_view sql, const Values&... values) {
    _Rows<QString>(sql, values...);
}

Store::Store(const QString& folder, bool isSynced) {
    try {
        _database =
            std::make_unique<SQLite::Database>(folder.isEmpty() ? ":memory:" : DatabaseFile(folder).toStdString(),
                                               SQLite::OPEN_READWRITE, BusyTimeoutMillis);
        // FULL syncs the log at each commit. With OFF, commits survive the end of the process but
        // may be lost when the system or its power fails.
        _database->exec(isSynced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        _database->exec("PRAGMA journal_mode = WAL");
        // SQLite leaves foreign keys off unless each connection asks. Without this, deleting a
        // document would leave its entries behind, and WriteWire would then find entries whose
        // document is missing.
        _database->exec("PRAGMA foreign_keys = ON");
        _database->exec(Schema);
        // The count is 0 both when there is no `traces` table and when it lacks the `counted`
        // column, so either case builds it anew.
        if (_database->execAndGet("SELECT count(*) FROM pragma_table_info('traces') WHERE name = 'counted'").getInt() ==
            0) {
            // One transaction covers making and filling the table. Should a step fail, the
            // connection closes with the exception and the change is undone, so the next opening
            // starts over.
            _database->exec("BEGIN IMMEDIATE");
            _database->exec(TraceSchema);
            // The star of GLOB also matches slashes, so the NOT GLOB patterns bound the depth:
            // "partners/a/orders/b" is taken, and "partners/a/orders/b/c" is not. An order without
            // a status is read as status 0 and counts; complaints and map entries do not.
            _database->exec(IndexTraces);
            _database->exec("COMMIT");
        }
    } catch (const SQLite::Exception& error) {
        RethrowAsFault(error, _database ? _database->getHandle() : nullptr);
    }
}

// Runs no schema and creates no file, so a Store must have made the database in `folder` before.
std::unique_ptr<Store> Store::Reader(const QString& folder) {
    std::unique_ptr<Store> reader(new Store());
    reader->_isReader = true;
    try {
        reader->_database = std::make_unique<SQLite::Database>(QDir(folder).filePath("backend.sqlite").toStdString(),
                                                               SQLite::OPEN_READONLY, BusyTimeoutMillis);
    } catch (const SQLite::Exception& error) {
        // The assignment did not happen when the opening threw, so there is no handle to ask.
        RethrowAsFault(error, nullptr);
    }
    return reader;
}

// Defined here because the header only declares the SQLite types. The statements are declared
// after the database and so are destroyed before it, as SQLite needs for a clean close.
Store::~Store() = default;

std::optional<WireDocument> Store::ReadWire(const QString& path) {
    auto document = _Row<WireDocument>("SELECT fields, created, updated FROM documents WHERE path = ?", path);
    // Only "{}" can stand for a split document. If no entries are found, it is a document that
    // really is empty.
    if (document && document->fields == EmptyFields) {
        // Row ids grow as entries are added, so this order is the order of the map.
        const QByteArrayList members =
            _Rows<QByteArray>("SELECT member FROM entries WHERE path = ? ORDER BY rowid", path);
        if (!members.isEmpty())
            document->fields = '{' + members.join(',') + '}';
    }
    return document;
}

void Store::WriteWire(const QString& path, const QByteArray& fields, double now) {
    // Without entries the document is whole, and one statement makes or changes it. Equal fields
    // leave the row alone, its update time included. Otherwise the time moves on by at least 1: a
    // document updated at 5000000 and written at 4999 ms gets 5000001.
    if (!_Row<QString>("SELECT key FROM entries WHERE path = ? LIMIT 1", path)) {
        _Run("INSERT INTO documents VALUES (?1, ?2, ?2, ?3) ON CONFLICT (path) "
             "DO UPDATE SET fields = ?3, updated = max(?2, updated + 1) WHERE fields != ?3",
             path, std::round(now * MicrosPerMilli), fields);
        return;
    }
    // Kept by its entries, it stays so.
    if (ReadWire(path).value().fields == fields)
        return;
    // The old entries must go first, since _Split only inserts and a key already there would break
    // the unique constraint.
    _Run("DELETE FROM entries WHERE path = ?", path);
    _Split(path, fields);
    _Touch(path, now);
}

// Setting an entry to the value it has changes nothing, not even the update time.
void Store::WriteEntry(const QString& path, const QString& key, const codec::Json& value, double now) {
    const QByteArray member = MemberOf(key.toStdString(), codec::ToWireValue(value));
    if (_Row<QByteArray>("SELECT member FROM entries WHERE path = ? AND key = ?", path, key) == member)
        return;
    const auto fields = _Row<QByteArray>("SELECT fields FROM documents WHERE path = ?", path);
    // The document is made before its entry, which refers to it by foreign key.
    if (!fields) {
        _Run("INSERT INTO documents VALUES (?1, ?2, ?2, ?3)", path, std::round(now * MicrosPerMilli),
             QByteArray(EmptyFields));
    } else {
        // Kept whole until now, as a database from before keeps every map.
        if (*fields != EmptyFields) {
            // The entries are made from the old fields before these give way to "{}", which is
            // what tells ReadWire to look for entries.
            _Split(path, *fields);
            _Run("UPDATE documents SET fields = ?2 WHERE path = ?1", path, QByteArray(EmptyFields));
        }
        _Touch(path, now);
    }
    // Updating in place keeps the row id, and so the entry's place in the map; replacing the row
    // would move it to the end.
    _Run(
        "INSERT INTO entries (path, key, member) VALUES (?1, ?2, ?3) ON CONFLICT (path, key) DO UPDATE SET member = ?3",
        path, key, member);
}

std::optional<codec::Json> Store::Read(const QString& path) {
    const auto document = ReadWire(path);
    if (!document)
        return std::nullopt;
    const auto wire = codec::ParseJson(document->fields);
    // A missing document is no value, while one that is there but cannot be parsed or converted is
    // damage and throws.
    auto fields = wire ? codec::FromWireDocument({{"fields", *wire}}) : std::nullopt;
    if (!fields)
        throw DataFault(DataFault::Cause::Damaged, "The document " + path + " is damaged");
    return fields;
}

void Store::Write(const QString& path, const codec::Json& fields, double now) {
    // Entries are the members of an object, so no other kind of value could be split later.
    if (!fields.is_object())
        throw Error("The document " + path + " must be an object");
    WriteWire(path, codec::WriteJson(codec::ToWireFields(fields)), now);
}

// The document's entries go with it by the cascade; its traces stay.
void Store::Delete(const QString& path) {
    _Run("DELETE FROM documents WHERE path = ?", path);
}

// '0' is the character after '/', so the two bound the paths below one, and the index serves.
QStringList Store::PathsBelow(const QString& path) {
    return _Rows<QString>("SELECT path FROM documents WHERE path > ?1 || '/' AND path < ?1 || '0' ORDER BY path", path);
}

// For "a/b" this takes "a/b" itself and "a/b/c", but not "a/bc", which sorts after "a/b0".
Usage Store::DocumentUsage(const QString& path) {
    return _Row<Usage>("SELECT count(*), coalesce(sum(bytes), 0) FROM sizes "
                       "WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')",
                       path)
        .value();
}

// Leaves the document and the file at `path` itself in place.
void Store::DeleteBelow(const QString& path) {
    _Run("DELETE FROM documents WHERE path > ?1 || '/' AND path < ?1 || '0'", path);
    _Run("DELETE FROM files WHERE path > ?1 || '/' AND path < ?1 || '0'", path);
}

// A document updated exactly at `time` is kept, as the comparison is strict.
void Store::DeleteUnchangedSince(const QString& path, double time) {
    _Run("DELETE FROM documents WHERE path > ?1 || '/' AND path < ?1 || '0' AND updated < ?2", path,
         std::round(time * MicrosPerMilli));
}

// Pages freed by deletions do not count, though the file keeps them: 100 pages with 20 free at
// 4096 bytes give 327680.
qint64 Store::UsedBytes() {
    return _Row<qint64>("SELECT (page_count - freelist_count) * page_size "
                        "FROM pragma_page_count(), pragma_freelist_count(), pragma_page_size()")
        .value();
}

std::optional<QByteArray> Store::ReadFile(const QString& path) {
    return _Row<QByteArray>("SELECT bytes FROM files WHERE path = ?", path);
}

bool Store::HasFile(const QString& path) {
    return _Row<QString>("SELECT path FROM files WHERE path = ?", path).has_value();
}

// SQLite measures a blob in bytes, and the content is not handed over for it.
std::optional<qint64> Store::FileSize(const QString& path) {
    return _Row<qint64>("SELECT length(bytes) FROM files WHERE path = ?", path);
}

void Store::WriteFile(const QString& path, const QByteArray& bytes) {
    _Run("REPLACE INTO files VALUES (?, ?)", path, bytes);
}

void Store::DeleteFile(const QString& path) {
    _Run("DELETE FROM files WHERE path = ?", path);
}

QStringList Store::FilePathsBelow(const QString& path) {
    return _Rows<QString>("SELECT path FROM files WHERE path > ?1 || '/' AND path < ?1 || '0' ORDER BY path", path);
}

// Leaving one file out gives the total that a new file at that path would be added to.
Usage Store::FileUsageBelow(const QString& path, const QString& except) {
    return _Row<Usage>("SELECT count(*), coalesce(sum(length(bytes)), 0) FROM files "
                       "WHERE path > ?1 || '/' AND path < ?1 || '0' AND path != ?2",
                       path, except)
        .value();
}

std::optional<Account> Store::AccountById(const QString& id) {
    return _Row<Account>("SELECT * FROM accounts WHERE id = ?", id);
}

// Finds only addresses stored in lower case, so AddAccount, which keeps the address as given,
// needs it in that form. An empty address finds no one, as anonymous accounts hold NULL.
std::optional<Account> Store::AccountByEmail(const QString& email) {
    return _Row<Account>("SELECT * FROM accounts WHERE email = ?", email.toLower());
}

QStringList Store::AccountIds() {
    return _Rows<QString>("SELECT id FROM accounts ORDER BY rowid");
}

void Store::AddAccount(const Account& account) {
    // An empty address becomes NULL, because a unique column takes many NULLs but only one empty
    // string; otherwise a second anonymous account would be refused.
    _Run("INSERT INTO accounts VALUES (?, nullif(?, ''), ?)", account.id, account.email, account.passwordHash);
}

void Store::DeleteAccount(const QString& id) {
    _Run("DELETE FROM accounts WHERE id = ?", id);
}

void Store::AddTrace(const QString& owner, const QString& path, bool isWhole) {
    // The third value fills both `whole` and `counted`. As an existing row is ignored, noting an
    // order again does not undo what CountTrace set.
    _Run("INSERT OR IGNORE INTO traces VALUES (?1, ?2, ?3, ?3)", owner, path, double(isWhole));
}

void Store::CountTrace(const QString& owner, const QString& path, bool isCounted) {
    // The last condition keeps shared maps, of which the owner has only an entry, from ever
    // counting.
    _Run("UPDATE traces SET counted = ?3 WHERE owner = ?1 AND path = ?2 AND whole", owner, path, double(isCounted));
}

void Store::NoteTraces() {
    try {
        // Run by exec because the text holds two statements and a prepared statement holds one.
        // Traces already there stay as they are.
        _database->exec(IndexTraces);
    } catch (const SQLite::Exception& error) {
        RethrowAsFault(error, _database->getHandle());
    }
}

QList<Trace> Store::TracesOf(const QString& owner) {
    return _Rows<Trace>("SELECT path, whole FROM traces WHERE owner = ?", owner);
}

// The join drops traces whose document is gone, so these weigh nothing. The condition on `counted`
// matches that of the partial index, which can then serve the search.
Usage Store::WholeTraceUsage(const QString& owner) {
    return _Row<Usage>("SELECT count(*), coalesce(sum(bytes), 0) FROM traces JOIN sizes USING (path) "
                       "WHERE owner = ? AND counted",
                       owner)
        .value();
}

void Store::DeleteTraces(const QString& owner) {
    _Run("DELETE FROM traces WHERE owner = ?", owner);
}

std::optional<Ticket> Store::ReadTicket(const QString& orderCode) {
    return _Row<Ticket>("SELECT * FROM tickets WHERE code = ?", orderCode);
}

QList<Ticket> Store::TicketsDue(double time) {
    // Ended tickets stay in the table with a due time of 0, which the first condition leaves out.
    return _Rows<Ticket>("SELECT * FROM tickets WHERE due > 0 AND due <= ? ORDER BY due", time);
}

// Stops at the first match, so asking often stays cheap however many tickets are due.
bool Store::IsTicketDue(double time) {
    return _Row<QString>("SELECT code FROM tickets WHERE due > 0 AND due <= ? LIMIT 1", time).has_value();
}

void Store::WriteTicket(const Ticket& ticket) {
    _Run("REPLACE INTO tickets VALUES (?, ?, ?, ?)", ticket.orderCode, ticket.restaurantCode, ticket.cityCode,
         ticket.due);
}

// The values are in wire form already and are written without another conversion. The caller must
// have made the document, and sets its `fields` to "{}" where they are not.
void Store::_Split(const QString& path, const QByteArray& fields) {
    const auto map = codec::ParseJson(fields);
    if (!map || !map->is_object())
        throw DataFault(DataFault::Cause::Damaged, "The document " + path + " is damaged");
    for (const auto& [key, value] : map->items()) {
        _Run("INSERT INTO entries (path, key, member) VALUES (?, ?, ?)", path, QString::fromStdString(key),
             MemberOf(key, value));
    }
}

// Advances the time by the same rule as WriteWire, for changes that lie in the entries and leave
// the document's own row alone.
void Store::_Touch(const QString& path, double now) {
    _Run("UPDATE documents SET updated = max(?2, updated + 1) WHERE path = ?1", path, std::round(now * MicrosPerMilli));
}

// A writer takes the write lock at once, waiting for it if need be, so that it cannot read first
// and then fail to become the writer. A reader's connection cannot write and begins plainly.
// Transactions on one store do not nest: a second BEGIN fails.
Transaction::Transaction(Store& store) : _store(store) {
    if (_store._isReader)
        _store._Run("BEGIN");
    else
        _store._Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Does not throw, as this may run while another exception is under way. SQLite may have rolled
    // back by itself after a grave error, and the failure of this statement is then ignored.
    if (_isOpen)
        _store._database->tryExec("ROLLBACK");
}

void Transaction::Commit() {
    _store._Run("COMMIT");
    // Reached only when the commit succeeded; after a failed one the destructor still rolls back.
    _isOpen = false;
}

} // namespace local_backend
