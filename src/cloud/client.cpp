/*
 * Creates the connection that the services share and marks it closed on destruction, since
 * requests under way may still hold it.
 */
#include "cloud/client.h"

#include "cloud/connection.h"

namespace cloud {

Client::Client(platform::Device& device, BackendSettings settings)
    : _connection(std::make_shared<Connection>(device, std::move(settings))) {}

Client::~Client() {
    _connection->isOpen = false;
}

const BackendSettings& Client::settings() const {
    return _connection->settings;
}

} // namespace cloud
