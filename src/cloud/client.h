#pragma once

#include "cloud/accounts.h"
#include "cloud/backend_settings.h"
#include "cloud/documents.h"
#include "cloud/functions.h"
#include "cloud/storage.h"

#include <memory>

namespace platform {
struct Device;
}

namespace cloud {

/// The backend's four services, under one sign-in. Main thread only.
class Client {
public:
    Client(platform::Device& device, BackendSettings settings);
    /// Requests under way go on (see `platform::Http::Drain`), but no completion or listener is called any more.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const BackendSettings& settings() const;

    Accounts accounts() const { return Accounts(*_connection); }
    Documents documents() const { return Documents(*_connection); }
    Functions functions() const { return Functions(*_connection); }
    Storage storage() const { return Storage(*_connection); }

private:
    std::shared_ptr<Connection> _connection;
};

} // namespace cloud
