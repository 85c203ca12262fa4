#include "support/mishap.h"

using platform::HttpResponse;

Mishap Mishap::Reply(const QByteArray& body, int status) {
    HttpResponse response{.status = status, .body = body, .error = status == 0 ? "The connection broke." : ""};
    return {.reachesBackend = false, .alter = [response](const HttpResponse&) { return response; }};
}

Mishap Mishap::Drop() {
    return {.reachesBackend = false, .alter = DropReply().alter};
}

Mishap Mishap::FailReply(int status) {
    return {.alter = Fail(status).alter};
}

Mishap Mishap::DropReply() {
    return {.alter = [](const HttpResponse&) { return std::nullopt; }};
}

Mishap Mishap::Garble() {
    return {.alter = [](HttpResponse response) {
        response.body.truncate(response.body.size() / 2);
        return response;
    }};
}
