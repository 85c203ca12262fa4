/*
 * Drives the phone through random spells of taps, world changes and restarts, broken by calm
 * check-ups that reconcile the app with the backend. The checks do not hang on that loop: the
 * phone's clock calls them after it advances, so they also run during waits. Each request passes
 * through one hook, which may add a mishap and lets the watchers wrap the reply. Most choices come
 * from dice seeded at construction, so the order in which they are drawn matters.
 */
#include "soak/soak.h"

#include "engine/paint/screenshot.h"
#include "local_backend/paths.h"
#include "platform/guarded.h"
#include "soak/diary.h"

#include <QDir>
#include <QRegularExpression>

namespace soak {

namespace {

constexpr double SecondsBetweenChecks = 0.4;
/// Longer than any request is on its way.
constexpr double SecondsClosed = 10;
/// For the stars that fly after an order.
constexpr double SecondsOfEffects = 4;

// Braced initialisers are evaluated from left to right, so the height is drawn before the inset.
// Swapping draws, or adding one, changes what follows for a given seed.
AppSetup AnyPhone(Dice& dice, const QString& backendFolder, quint32 seed) {
    return {.screen = {360, dice.Pick({640, 720, 816})},
            .topInset = dice.Pick({0, 24}),
            .backendFolder = backendFolder,
            .reach = IsServed(seed) ? TestBackend::Reach::OverHttp : TestBackend::Reach::InProcess};
}

} // namespace

// Members are built in the order in which the class declares them, whatever the order here: _dice
// and _backendDisk must be declared before _phone, whose setup uses both. The neighbours draw from
// dice of their own, so their draws do not shift the others.
Soak::Soak(quint32 seed)
    : _dice(seed), _phone(AnyPhone(_dice, _backendDisk.folder(), seed)), _disk(_phone, seed, _backendDisk),
      _neighboursDice(~seed), _surface(_phone.machine.profile.screen, QImage::Format_RGB32) {
    RandomVariableGenerator::Seed(seed);
    _phone.machine.profile.isMobile = _dice.Chance(0.5);
    // Seed 4 begins with this user and seed 5 without. The even case also draws once more from the
    // dice.
    if (seed % 2 == 0) {
        // A regular on a new phone, whose number and invitation are still to be given.
        const QString user = _phone.SignIn({.phone = {},
                                            .inviterCode = {},
                                            .addresses = {HomeAddress(), WorkAddress()},
                                            .hasSeenAnnouncements = false});
        // One who may have had the dürüm often enough to say what it is like.
        _phone.backend->PutDocument(local_backend::UserPath(user) + "/other/history",
                                    {{small::AdanaDurum.toStdString(), _dice.Pick({1, 2, 3, 3, 5})}});
    }
    _reference.Serve();
    // The hooks from here on keep pointers to this soak or its members, so it must stay where it
    // was built for as long as they can be called.
    _world.starsPut = [this](const QString& user, const QString& restaurant, int stars) {
        _reference.OnStarsPut(user, small::Istanbul, restaurant, stars);
    };
    _phone.backend.weather = std::bind_front(&Soak::_OnRequest, this);
    _toldTruth.wasDiskFull = std::bind_front(&Disk::wasPhoneFull, &_disk);
    _monkey.hasDone = std::bind_front(&Reach::HasDone, &_reach);
    _world.hasDone = _monkey.hasDone;
    // The clock's earlier handler is captured before it is replaced, and it still runs first, so
    // that the checks see what it has delivered. While there is no scene, only the delivery takes
    // place.
    _phone.machine.clock.advanced = [this, deliver = _phone.machine.clock.advanced] {
        deliver();
        if (Scene::Exists())
            _BetweenFrames();
    };
}

Soak::~Soak() {
    _phone.Close(); // while those who watch its last requests are still there
}

void Soak::Run(double minutes) {
    const double end = _now() + minutes * 60;
    _Launch();
    while (_now() < end) {
        _Spell(std::min(end, _now() + _dice.Between(15, 90)));
        // The last spell is followed by a check-up whatever the dice say; after the others it is
        // left to chance.
        if (_now() >= end || _dice.Chance(0.3))
            _CheckUp();
    }
    _BetweenFrames();
}

QString Soak::Report() {
    QStringList reached;
    QStringList missed;
    for (const Screen& screen : KnownScreens())
        (_inspector.screensReached().contains(screen.name) ? reached : missed) << screen.name;
    QStringList calls;
    // The $ tells "call order" from "call orderStatus", which begins the same way.
    for (const QString function : {"finishVerification", "QR", "order", "orderStatus", "comment", "complain", "delete"})
        calls << QString("%1 %2").arg(function).arg(_phone.backend.Sent("call " + function + '$').size());
    const QStringList orders = _audit.Report();
    // The empty entry before the orders puts a line break and an indent before the first of them;
    // with no orders it adds nothing.
    return (QStringList{QString("backend: %1").arg(_phone.backend.port() ? "served on loopback" : "in process"),
                        QString("launches: %1").arg(_launches),
                        QString("requests: %1, %2 with a mishap").arg(_phone.backend.Sent().size()).arg(_mishaps),
                        "calls: " + calls.join(", "),
                        QString("screens reached: %1 (%2)").arg(reached.size()).arg(reached.join(' ')),
                        QString("screens missed: %1 (%2)").arg(missed.size()).arg(missed.join(' ')),
                        "done: " + _reach.Report(), _neighbour.Report(), _disk.Report(), _toldTruth.Report(),
                        _said.Report(), _backKey.Report(), _reference.Report(),
                        QString("orders placed: %1").arg(orders.size())}
                .join('\n') +
            (QStringList{QString()} + orders).join("\n  "));
}

// With no scene to paint, as may be the case during a restart, the picture that _Restart took
// before closing is saved instead.
void Soak::Screenshot(const QString& name) {
    if (Scene::Exists())
        _phone.Screenshot(name);
    else if (!QDir().mkpath(TAVRIN_SCREENS_FOLDER) ||
             !_lastFrame.save(QDir(TAVRIN_SCREENS_FOLDER).filePath(name + ".png")))
        std::fprintf(stderr, "Cannot save the screenshot %s\n", qUtf8Printable(name));
}

void Soak::_Launch() {
    ++_launches;
    // Cleared before the app starts: a mishap of the last run excuses nothing in this one, while
    // one during start-up must count.
    _hasExcuse = false;
    _disk.BeforeLaunch();
    _phone.Launch();
    _disk.OnLaunch();
    _inspector.OnLaunch();
    _toldTruth.OnLaunch();
    _lockedInput.OnLaunch();
    _said.OnLaunch();
    _backKey.OnLaunch();
    // Set at each launch, on the scene that the launch gave. _BetweenFrames sets the count to 3
    // and lowers it by one each time, so painting stops after a few frames.
    _phone.scene().display.present = [this] {
        if (_framesToPaint > 0)
            _renderer.Render(_phone.scene(), _surface);
    };
}

void Soak::_Restart() {
    const bool isKilled = _dice.Chance(0.5);
    diary::Note(_phone.machine.clock, isKilled ? "KILL AND RESTART" : "QUIT AND RESTART");
    // Taken while the scene is still there, for the reference's check below may fail before the
    // next launch.
    _lastFrame = engine::Screenshot(_phone.scene());
    isKilled ? _phone.Kill() : _phone.Close();
    _disk.OnClosed(isKilled);
    _phone.machine.clock.Advance(SecondsClosed);
    _world.Tamper();
    _reference.Check();
    // Start-up needs a dozen requests in a row to succeed.
    _world.hostility = _dice.Pick({0.0, 0.0, 0.05});
    _Launch();
}

void Soak::_Spell(double end) {
    // Calmer while there is something that it has not yet done, for a wild spell seldom gets anything done.
    _monkey.wildness = _reach.hasDoneAll() ? _dice.Pick({0.03, 0.03, 0.1, 0.1, 0.3, 0.6})
                                           : _dice.Pick({0.03, 0.03, 0.03, 0.03, 0.1, 0.3});
    _world.hostility = _dice.Pick({0.0, 0.0, 0.03, 0.03, 0.1, 0.3, 0.9});
    // The chance for each act. Within half a second of a write it is multiplied by 30, so 0.004
    // becomes 0.12, and restarts gather around writes; a spell that drew 0 restarts only at a dead
    // end.
    const double restartChance = _dice.Pick({0.0, 0.0, 0.004});
    while (_now() < end) {
        if (_inspector.isAtDeadEnd()) {
            // A dead end is a fault only if this run has met no mishap and the backend's disk was
            // not full. Otherwise a few more acts are tried on it before the restart.
            if (ViewControllerExtension::Instance && !_hasExcuse && !_disk.wasBackendFull())
                _phone.Fail("Start-up has failed, with nothing wrong.");
            for (int acts = _dice.Below(6); acts > 0; --acts)
                _monkey.Act();
            _Restart();
        }
        _monkey.Act();
        if (_dice.Chance(_world.restlessness()))
            _world.Stir();
        _disk.Stir();
        if (_dice.Chance(0.04)) {
            // Lives until the end of the block, and so spans the whole visit and nothing after it.
            const Reference::Stranger stranger(_reference);
            _neighbour.Visit();
        }
        // A restart must not hide a wait that would never have ended.
        if (_inspector.busySeconds() < 3 &&
            _dice.Chance(_now() - _lastWrite < 0.5 ? 30 * restartChance : restartChance))
            _Restart();
    }
}

void Soak::_CheckUp() {
    diary::Note(_phone.machine.clock, "CHECK-UP");
    // Stays at 0 until the next spell or restart picks a new value, so it covers the reconciling
    // below.
    _world.hostility = 0;
    _disk.Free();
    _phone.machine.system.cameraView = {};
    _monkey.GoToTabs();
    // An app that is not ready has nothing to reconcile; a dead end is left to the next spell.
    if (!ViewControllerExtension::Instance || !ViewControllerExtension::IsReady)
        return;
    _audit.Reconcile();
    _reference.Reconcile();
    _monkey.GoToTabs();
    // The objects are counted after this wait, since effects still in flight would be counted with
    // them.
    _phone.Wait(SecondsOfEffects);
    _inspector.CountObjects();
}

Mishap Soak::_OnRequest(const SentRequest& request) {
    // Once the app has been busy for LongWait, its requests meet no new mishap, so the wait is not
    // drawn out further from here.
    const auto mishap = _inspector.busySeconds() < Inspector::LongWait ? _world.MishapFor(request) : std::nullopt;
    static const QRegularExpression Write("^(call|commit|accounts sign)");
    if (request.summary.contains(Write))
        _lastWrite = _now();
    _mishaps += mishap.has_value();
    _hasExcuse |= mishap.has_value();
    // The calls nest from the inside out: the audit takes the mishap first, Said wraps what the
    // audit gives, and Reach wraps that. Said therefore hears the reply as already altered, and
    // holds the app to telling a refusal only where there was no mishap.
    return _reach.Watch(request, _said.Watch(request, !mishap, _audit.Watch(request, mishap)));
}

void Soak::_BetweenFrames() {
    --_framesToPaint;
    _lockedInput.Check();
    _said.Check();
    _backKey.Check();
    // The three checks above run at every call, the rest only when due, or at once when an
    // exception has been reported.
    if (_now() < _nextCheck && platform::reportedExceptions() == 0)
        return;
    // Counted from now and not from the time that was due: after a jump of ten seconds there is
    // one check, not twenty-five.
    _nextCheck = _now() + SecondsBetweenChecks;
    diary::Pulse();
    _inspector.Check();
    // Its own price first, which owes nothing to the backend's.
    _prices.Check();
    _audit.Check();
    _reference.Check();
    _disk.Check();
    _toldTruth.Check();
    _gates.Check();
    // The count last noted is kept, so the diary gets a line only when the number of deeds has
    // grown.
    if (const QStringList done = _reach.done(); done.size() > _deedsDone) {
        _deedsDone = int(done.size());
        diary::Note(_phone.machine.clock,
                    QString("done %1 of %2: %3").arg(done.size()).arg(Reach::Deeds.size()).arg(done.join(", ")));
    }
    // A few frames in a row, so that some are painted only where they differ.
    if (_dice.Chance(0.1))
        _framesToPaint = 3;
}

} // namespace soak
