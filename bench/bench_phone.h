#pragma once

#include "app_support/app_phone.h"
#include "bench/timings.h"
#include "engine/paint/renderer.h"

#include <QPointF>

/// The app with a window's renderer and a window's pace: each frame waits for its turn, so that the pictures decoded
/// in the background get only the time that they would really have.
class BenchPhone final : public AppPhone {
public:
    /// Where some things are on the screen.
    using Places = std::function<std::vector<QPointF>()>;

    /// Opens the app, signed in, on a home page that lists that many restaurants.
    explicit BenchPhone(int restaurants);
    ~BenchPhone() override;

    /// The whole frames, step and paint, that showed a change in `places` while `act` ran.
    Timings TimeMovement(const Places& places, const std::function<void()>& act);
    /// Plain copies of the frame, one a turn: they find the processor's caches as the frames do.
    Timings TimeCopies();
    /// The frames painted in that much of the app's time, once what is moving has come to rest.
    long long CountIdlePaints(double seconds);

    /// Every frame since the app was launched.
    const Timings& frames() const { return _frames; }

private:
    void _Frame() override;
    void _AwaitTurn();

    Renderer _renderer;
    QImage _surface;
    std::chrono::steady_clock::time_point _nextTurn;
    bool _isPaced = false;
    Timings _frames;
    std::function<void(double millis)> _onPainted;
};
