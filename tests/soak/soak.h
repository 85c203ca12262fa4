#pragma once

#include "engine/paint/renderer.h"
#include "soak/back_key.h"
#include "soak/disk.h"
#include "soak/gates.h"
#include "soak/inspector.h"
#include "soak/locked_input.h"
#include "soak/monkey.h"
#include "soak/neighbour.h"
#include "soak/order_audit.h"
#include "soak/price_check.h"
#include "soak/reach.h"
#include "soak/reference.h"
#include "soak/said.h"
#include "soak/told_truth.h"

namespace soak {

/// Whether a run of that seed serves the backend on loopback, where the app and the neighbour reach it over HTTP.
constexpr bool IsServed(quint32 seed) {
    return seed % 3 == 0;
}

/// One run: spells of the monkey in a changing world, with restarts and calm check-ups between them.
class Soak {
public:
    explicit Soak(quint32 seed);
    ~Soak();

    /// Throws std::runtime_error at the first fault.
    void Run(double minutes);
    /// The screens reached, the requests made and the orders placed.
    QString Report();
    AppPhone& phone() { return _phone; }
    Neighbour& neighbour() { return _neighbour; }
    Disk& disk() { return _disk; }
    /// Saves build/screens/<name>.png: what the app shows, or while it is closed, the last frame that it showed.
    void Screenshot(const QString& name);

private:
    void _Launch();
    void _Restart();
    void _Spell(double end);
    void _CheckUp();
    Mishap _OnRequest(const SentRequest& request);
    void _BetweenFrames();
    double _now() const { return _phone.machine.clock.seconds(); }

    Dice _dice;
    BackendDisk _backendDisk; ///< before the phone, whose backend keeps its data there
    AppPhone _phone;
    Disk _disk;
    Reference _reference{_phone}; ///< after the disk, so that it hears the backend's replies as they leave
    Monkey _monkey{_phone, _dice};
    World _world{_phone, _dice};
    /// The neighbour's own, so that what it draws leaves the user's run as it was.
    Dice _neighboursDice;
    Neighbour _neighbour{_phone, _neighboursDice};
    Inspector _inspector{_phone};
    ToldTruth _toldTruth{_phone};
    Gates _gates{_phone};
    LockedInput _lockedInput{_phone};
    Said _said{_phone};
    BackKey _backKey{_phone};
    OrderAudit _audit{_phone, _world};
    PriceCheck _prices{_phone};
    Reach _reach{_phone, _prices};
    engine::Renderer _renderer;
    QImage _surface;
    QImage _lastFrame; ///< before the app was last closed or killed

    double _nextCheck = 0;
    double _lastWrite = -1; ///< when the app last asked the backend to change something
    int _framesToPaint = 0;
    int _deedsDone = 0; ///< how many of the things in the reach report were done when it was last noted
    int _launches = 0;
    int _mishaps = 0;
    bool _hasExcuse = false; ///< for a failed start-up: something has befallen this run of the app
};

} // namespace soak
