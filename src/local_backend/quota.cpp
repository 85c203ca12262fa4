#include "local_backend/quota.h"

#include "local_backend/paths.h"

namespace local_backend {
namespace {

constexpr qint64 MaxDocuments = 1000;
constexpr qint64 MaxDocumentBytes = 4 * 1024 * 1024;
constexpr qint64 MaxFiles = 100;
constexpr qint64 MaxFileBytes = 20 * 1024 * 1024;
/// What the app writes before its user registers: the user's document with the addresses, the stars of each city,
/// and a timestamp now and then. Anyone may make an anonymous account, so it keeps no more than that.
constexpr qint64 MaxAnonymousDocuments = 20;
constexpr qint64 MaxAnonymousBytes = 64 * 1024;

} // namespace

Usage DocumentUsage(const Context& context, const Account& account) {
    const Usage own = context.store.DocumentUsage(UserPath(account.id));
    const Usage elsewhere = context.store.WholeTraceUsage(account.id);
    return {own.count + elsewhere.count, own.bytes + elsewhere.bytes};
}

void RequireDocumentRoom(const Context& context, const Account& account, const Usage& before) {
    const Usage after = DocumentUsage(context, account);
    const bool hasGrown = after.count > before.count || after.bytes > before.bytes;
    Require(!hasGrown || !account.isAnonymous() ||
                (after.count <= MaxAnonymousDocuments && after.bytes <= MaxAnonymousBytes),
            Status::Denied,
            QString("An anonymous account may keep at most %1 documents of %2 KB in all.")
                .arg(MaxAnonymousDocuments)
                .arg(MaxAnonymousBytes / 1024));
    Require(!hasGrown || (after.count <= MaxDocuments && after.bytes <= MaxDocumentBytes), Status::Denied,
            QString("An account may keep at most %1 documents of %2 MB in all.")
                .arg(MaxDocuments)
                .arg(MaxDocumentBytes / 1024 / 1024));
}

void RequireFileRoom(const Context& context, const Account& account, const QString& path, qsizetype bytes) {
    Require(!account.isAnonymous(), Status::Denied, "An anonymous account keeps no files.");
    const Usage usage = context.store.FileUsageBelow(UserPath(account.id), path);
    Require(
        usage.count + 1 <= MaxFiles && usage.bytes + bytes <= MaxFileBytes, Status::Denied,
        QString("An account may keep at most %1 files of %2 MB in all.").arg(MaxFiles).arg(MaxFileBytes / 1024 / 1024));
}

} // namespace local_backend
