#include "platform/http.h"

#include "platform/dispatcher.h"
#include "platform/files.h"

#include <QDeadlineTimer>

namespace platform {

namespace {

HttpResponse FileResponse(const QString& path) {
    if (const auto bytes = ReadFile(path))
        return {.status = 200, .body = *bytes};
    return {.error = "Cannot read " + path};
}

} // namespace

void Http::Send(const HttpRequest& request, HttpCompletion done, double timeout) {
    ++*_underWay;
    // Whichever comes first, the answer or the time-out, takes the completion.
    const auto waiting = std::make_shared<HttpCompletion>(std::move(done));
    const auto finish = [this, waiting](const HttpResponse& response) {
        if (const HttpCompletion completion = std::exchange(*waiting, nullptr)) {
            --*_underWay;
            completion(response);
        }
    };
    const auto limit = _dispatcher.After(timeout, [finish] { finish({.error = "The request timed out."}); });
    const auto answer = [this, alive = std::weak_ptr(_underWay), finish, limit](const HttpResponse& response) {
        if (alive.expired())
            return;
        _dispatcher.Cancel(limit);
        _dispatcher.Post([finish, response] { finish(response); });
    };

    if (request.url.isLocalFile())
        answer(FileResponse(request.url.toLocalFile()));
    else
        _transport.Send(request, answer);
}

void Http::Drain(double seconds) {
    constexpr int longestChain = 4; // a request, a token renewal, the request again, and one to spare
    const QDeadlineTimer deadline(qint64(seconds * 1000));
    for (int step = 0; step < longestChain && *_underWay > 0 && !deadline.hasExpired(); ++step) {
        _transport.Drain(deadline.remainingTime() / 1000.0);
        _dispatcher.RunDue();
    }
}

} // namespace platform
