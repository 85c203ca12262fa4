#include "bench/bench_phone.h"

#include "bench/crowded_catalogue.h"
#include "model/ranking.h"

#include <cstring>
#include <thread>

namespace {

constexpr QSize Screen(1080, 2160);
constexpr double NetworkSeconds = 0.01;
constexpr double SettlingSeconds = 5;
constexpr int Copies = 60;

} // namespace

BenchPhone::BenchPhone(int restaurants)
    : AppPhone({.hasDemoCatalogue = true,
                .amend = [=](local_backend::Catalogue& catalogue, double now) { Crowd(catalogue, restaurants, now); },
                .screen = Screen}),
      _surface(Screen, QImage::Format_RGB32) {
    // A delayed request is served between two frames, where the backend's work does not count as the app's.
    backend.Inject("", Mishap::Delay(NetworkSeconds));
    SignIn();
    Launch();
    scene().display.present = [this] { _renderer.Render(scene(), _surface); };
    WaitFor("Ne yesek?");
    // Every other tag shows only its first twenty.
    ScrollTo(DefaultTag);
    Tap(DefaultTag);
    _isPaced = true;
    WaitUntil([this] { return !isBusy() && !_renderer.isLoading(); }, "the pictures");
}

BenchPhone::~BenchPhone() {
    Close();
}

Timings BenchPhone::TimeMovement(const Places& places, const std::function<void()>& act) {
    Timings timings;
    std::vector<QPointF> shown = places();
    _onPainted = [&](double millis) {
        if (const auto now = places(); std::exchange(shown, now) != now)
            timings.Add(millis);
    };
    act();
    _onPainted = nullptr;
    return timings;
}

Timings BenchPhone::TimeCopies() {
    Timings timings;
    QImage copy = _surface.copy();
    for (int i = 0; i < Copies; ++i) {
        _AwaitTurn();
        const Stopwatch stopwatch;
        std::memcpy(copy.bits(), _surface.constBits(), std::size_t(_surface.sizeInBytes()));
        timings.Add(stopwatch.millis());
    }
    return timings;
}

long long BenchPhone::CountIdlePaints(double seconds) {
    // At rest nothing is decoded in the background, so the pace does not matter.
    _isPaced = false;
    Wait(SettlingSeconds);
    const long long before = _renderer.paintedFrames();
    Wait(seconds);
    _isPaced = true;
    return _renderer.paintedFrames() - before;
}

void BenchPhone::_Frame() {
    if (_isPaced)
        _AwaitTurn();
    const long long painted = _renderer.paintedFrames();
    const Stopwatch stopwatch;
    scene().Step();
    const double millis = stopwatch.millis();
    _frames.Add(millis);
    if (_onPainted && _renderer.paintedFrames() > painted)
        _onPainted(millis);
}

void BenchPhone::_AwaitTurn() {
    using namespace std::chrono;
    _nextTurn = std::max(_nextTurn + nanoseconds(1s) / scene().display.targetFrameRate, steady_clock::now());
    std::this_thread::sleep_until(_nextTurn);
}
