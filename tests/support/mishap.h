#pragma once

#include "platform/http.h"

#include <functional>
#include <optional>

/// What goes wrong with one request. The fields combine: a failure can be given a delay.
struct Mishap {
    /// The request is held up on its way to the backend.
    static Mishap Delay(double seconds) { return {.requestDelay = seconds}; }
    /// The backend never sees the request; the client gets an error status, or with 0 a broken connection.
    static Mishap Fail(int status = 503) { return Reply("", status); }
    /// The backend never sees the request; the client gets this in its place.
    static Mishap Reply(const QByteArray& body, int status = 200);
    /// The backend never sees the request, and no answer comes.
    static Mishap Drop();

    // With these the backend does its work at once, and the mishap befalls its reply.
    static Mishap DelayReply(double seconds) { return {.replyDelay = seconds}; }
    static Mishap FailReply(int status = 503);
    static Mishap DropReply();
    /// The reply keeps its status and loses the second half of its body.
    static Mishap Garble();

    double requestDelay = 0;
    bool reachesBackend = true;
    /// What the client gets in place of the reply, if anything.
    std::function<std::optional<platform::HttpResponse>(platform::HttpResponse)> alter = std::identity();
    double replyDelay = 0;
};
