/*
 * Accepts HTTP clients on a loopback port and passes each request to the backend, cutting the
 * replies that the picker chooses. One thread accepts, and each client gets a thread of its own
 * that runs `Relay` with blocking calls. They all work on one `State`, which the destructor takes
 * down only after every thread has ended.
 */
#include "window/garbling_relay.h"

#include <QUrl>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <sys/socket.h>

#include <mutex>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

struct GarblingRelay::State {
    asio::io_context context;
    // Port 0 lets the system choose a free one, which `origin` reads back.
    tcp::acceptor acceptor{context, {asio::ip::make_address("127.0.0.1"), 0}};
    tcp::endpoint backend;
    Picker isGarbled;
    std::mutex mutex;
    std::vector<std::shared_ptr<tcp::socket>> sockets; ///< to be shut down at the end, which ends their threads
    std::vector<std::thread> relays;
    std::thread accepting;

    /// Carries one client's requests, one after the other, until either side stops. Each goes on a connection of its
    /// own, as the backend sheds one that has been idle.
    void Relay(const std::shared_ptr<tcp::socket>& client);
};

void GarblingRelay::State::Relay(const std::shared_ptr<tcp::socket>& client) {
    boost::system::error_code failure;
    // Kept across requests, since a read may already take in the first bytes of the next one.
    boost::beast::flat_buffer fromClient;
    while (!failure) {
        http::request<http::string_body> request;
        http::response<http::string_body> response;
        tcp::socket upstream(context);
        boost::beast::flat_buffer fromBackend;
        http::read(*client, fromClient, request, failure);
        if (!failure)
            upstream.connect(backend, failure);
        if (!failure)
            http::write(upstream, request, failure);
        if (!failure)
            http::read(upstream, fromBackend, response, failure);
        if (failure)
            return;
        const std::string& body = request.body();
        // Asked once the backend has answered, so a picked request has already taken effect there
        // and only the client's news of it is spoilt.
        if (isGarbled(QByteArray::fromStdString(std::string(request.target())),
                      QByteArray(body.data(), qsizetype(body.size())))) {
            response.body().resize(response.body().size() / 2);
            // Sets the length header to the halved body, 7 bytes becoming 3. With the old length
            // the client would wait for the rest instead of reading a complete reply with a broken
            // body.
            response.prepare_payload();
        }
        http::write(*client, response, failure);
    }
}

GarblingRelay::GarblingRelay(const QString& backendOrigin, Picker isGarbled) : _state(std::make_shared<State>()) {
    const QUrl origin(backendOrigin);
    // The host must be a numeric address: `make_address` looks up no names and throws on one.
    _state->backend = {asio::ip::make_address(origin.host().toStdString()), quint16(origin.port())};
    _state->isGarbled = std::move(isGarbled);
    // Started last, as the threads read the backend and the picker without a lock. The bare
    // pointer holds because the destructor joins this thread and the relays before it lets go of
    // the state.
    _state->accepting = std::thread([state = _state.get()] {
        while (true) {
            auto client = std::make_shared<tcp::socket>(state->context);
            boost::system::error_code failure;
            state->acceptor.accept(*client, failure);
            if (failure)
                return;
            const std::scoped_lock lock(state->mutex);
            state->sockets.push_back(client);
            state->relays.emplace_back([state, client] { state->Relay(client); });
        }
    });
}

// The order matters. Shutting down the listening socket wakes the blocked `accept`, and once that
// thread is joined no client can be added. Shutting down the clients' sockets then ends the reads
// on which their relays wait, so that these can be joined too.
GarblingRelay::~GarblingRelay() {
    ::shutdown(_state->acceptor.native_handle(), SHUT_RDWR);
    _state->accepting.join();
    const std::scoped_lock lock(_state->mutex);
    for (const auto& socket : _state->sockets)
        ::shutdown(socket->native_handle(), SHUT_RDWR);
    for (std::thread& relay : _state->relays)
        relay.join();
}

QString GarblingRelay::origin() const {
    return "http://127.0.0.1:" + QString::number(_state->acceptor.local_endpoint().port());
}
