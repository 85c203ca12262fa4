#pragma once

#include "cloud/result.h"

#include <QString>

namespace cloud {

class Connection;

/// The backend's callable functions, each of which takes a text and answers with one.
class Functions {
public:
    explicit Functions(Connection& connection) : _connection(connection) {}

    void Call(const QString& name, const QString& data, Completion<QString> done);

private:
    Connection& _connection;
};

} // namespace cloud
