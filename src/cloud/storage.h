#pragma once

#include "cloud/result.h"

#include <QString>
#include <QUrl>

namespace cloud {

class Connection;

/// The file storage. A request faults, unsent, when a step of its path is empty, "." or "..".
class Storage {
public:
    explicit Storage(Connection& connection) : _connection(connection) {}

    /// An address from which anyone can fetch the file. Faults when there is no such file.
    void GetDownloadUrl(const QString& path, Completion<QUrl> done);
    /// Completes with the stored file's download address.
    void Upload(const QString& localPath, const QString& path, Completion<QUrl> done);

private:
    Connection& _connection;
};

} // namespace cloud
