#pragma once

#include <QByteArray>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <cstdint>

namespace local_backend {

/// A request's body that grows as its bytes come, rather than at once to what its header declares; the parser bounds
/// its length.
struct ArrivingBody {
    using value_type = QByteArray;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>&, boost::beast::error_code& failure) { failure = {}; }

        template <class Buffers>
        size_t put(const Buffers& buffers, boost::beast::error_code& failure) {
            size_t bytes = 0;
            for (auto it = boost::asio::buffer_sequence_begin(buffers); it != boost::asio::buffer_sequence_end(buffers);
                 ++it) {
                const boost::asio::const_buffer piece = *it;
                _body.append(static_cast<const char*>(piece.data()), qsizetype(piece.size()));
                bytes += piece.size();
            }
            failure = {};
            return bytes;
        }

        void finish(boost::beast::error_code& failure) { failure = {}; }

    private:
        value_type& _body;
    };
};

} // namespace local_backend
