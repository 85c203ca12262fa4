/*
 * Gives out pictures from memory, from the device's files or from the network, in that order.
 * `Set` joins a download of the same path if there is one, then tries `_LoadKept`, and last queues
 * the path for a limited number of downloaders, whose files `_Retain` writes to the device and
 * adds to `_caches`. `_underWay` ties the requests together: a name enters it in `_Enqueue` and
 * leaves when its download has been dealt with. `_Start` reads the index of `_caches`, and
 * `_SaveIndex` writes it back after downloads.
 */
#include "gateway/www_controller.h"

#include "codec/whole_file.h"
#include "engine/scene/scene.h"
#include "gateway/firebase_controller.h"
#include "gateway/picture_paths.h"
#include "model/codes.h"
#include "orvane/constants.h"
#include "orvane/controllers/main_controller.h"
#include "platform/files.h"

#include <QFile>

#include <algorithm>
#include <utility>

using engine::Routine;
namespace Constants = Kestrelworks::Orvane::Constants;

namespace {

constexpr double SecondsInMemory = 150;
/// The rest wait their turn here, where no time limit runs and no other request has to queue behind them.
constexpr int MostDownloads = 12;
constexpr double DownloadTimeout = 30;
/// A long list asks for all of its pictures at once, and reading them in one frame would freeze the screen.
constexpr qsizetype MostBytesReadInAFrame = 2 << 20;

/// Every picture that is kept has its storage path in this folder.
constexpr auto PictureFolder = "Images/";

// Flattens a storage path into one file name, so "Images/Sprites/Banner/a.png" becomes
// "Images_Sprites_Banner_a.png" and no subfolders are needed.
QString LocalName(QString name) {
    return name.replace('/', '_');
}

QString LocalPath(const QString& name) {
    return engine::CurrentDevice().profile.persistentDataPath + '/' + LocalName(name);
}

/// Whether the cache writes the file of this name: its index, or a picture.
bool IsCacheFile(const QString& localName) {
    return localName == Caches::FileName || localName.startsWith(LocalName(PictureFolder));
}

/// A picture whose own name ends as a temporary file's does is kept, not taken for what a kill left of another.
bool IsKept(const Caches& caches, const QString& localName) {
    return std::ranges::any_of(caches.all, [&](const Cache& cache) { return LocalName(cache.name) == localName; });
}

// The pointer leads into the list itself, so it must not be used after the list has changed or
// across a `co_await`.
template <class Entries>
auto* FindByName(Entries& entries, const QString& name) {
    const auto found = std::ranges::find(entries, name, &Cache::name);
    return found == entries.end() ? nullptr : &*found;
}

// Gives `NoVersion` when the code is empty, the owner is not in the state or the type has no
// version. `_LoadKept` then takes a kept copy of whatever version.
int VersionOf(CacheType cacheType, const QString& code) {
    const AppState& state = FirebaseController::Instance->state();
    const auto versionOf = [&](const auto* owner, auto version) {
        return !code.isEmpty() && owner && owner->code == code ? owner->*version : Cache::NoVersion;
    };
    const bool hasInviter = state.user && state.user->inviterRestaurant;
    switch (cacheType) {
    case CacheType::LOGO: return versionOf(FindByCode(state.restaurants, code), &Restaurant::logoVersion);
    case CacheType::BANNER: return versionOf(FindByCode(state.restaurants, code), &Restaurant::bannerVersion);
    case CacheType::FOOD: return versionOf(FindByCode(state.foods(), code), &Food::version);
    case CacheType::INVITER:
        return versionOf(hasInviter ? &*state.user->inviterRestaurant : nullptr, &Restaurant::logoVersion);
    case CacheType::TEXT: break;
    }
    return Cache::NoVersion;
}

} // namespace

Routine WWWController::Set(CacheType cacheType, QString url, QString code) {
    // The test comes before the read, so the file that crosses the limit is still read whole.
    // Later requests wait until `OnUpdate` has reset the count.
    while (_bytesReadInFrame > MostBytesReadInAFrame)
        co_await engine::NextFrame;
    const Wanted wanted{cacheType, url, VersionOf(cacheType, code)};
    if (_underWay.contains(url)) {
        co_await _UntilDownloaded(url);
        // Nothing in memory after the shared wait ends this request too, so that one failed
        // download does not set off another for each request that waited.
        if (!Get(url))
            co_return;
    }
    // Needed after a shared wait as well: the other request may have asked for another version,
    // which `_LoadKept` turns down.
    if (_LoadKept(wanted))
        co_return;
    _Enqueue(wanted);
    co_await _UntilDownloaded(url);
}

std::shared_ptr<const WWW> WWWController::Get(const QString& name) const {
    const Cache* cache = FindByName(_caches.all, name);
    return cache ? cache->www : nullptr;
}

engine::Sprite WWWController::GetSprite(const QString& name, const engine::Sprite& placeholder) const {
    const auto www = Get(name);
    return www ? www->sprite : placeholder;
}

Routine WWWController::User() {
    FirebaseController& gateway = *FirebaseController::Instance;
    if (!gateway.state().user)
        co_return;
    const QString code = gateway.state().user->inviterRestaurantCode;
    const QString result = gateway.GenerateResult();
    co_await gateway.GetInviterRestaurant(result, gateway.state().user->inviterRestaurantCityCode, code);

    engine::Sprite logo = logoPlaceholder;
    if (gateway.GetResultState(result)) {
        co_await Set(CacheType::INVITER, LogoPath(code), code);
        logo = GetSprite(LogoPath(code), logoPlaceholder);
    }
    gateway.ChangeUser([&](::User& user) {
        // The user may have got another inviter during the awaits; the logo fetched for the old
        // one is then dropped.
        if (user.inviterRestaurantCode == code)
            user.inviterRestaurantLogo = logo;
    });
}

Routine WWWController::Fetch(CacheType cacheType, QString url, std::function<void(std::shared_ptr<const WWW>)> take) {
    FirebaseController& gateway = *FirebaseController::Instance;
    const QString result = gateway.GenerateResult();
    co_await gateway.Download(result, url);
    if (!gateway.GetResultState(result))
        co_return take(nullptr);

    // Shared with the callback, so that a response which comes after this routine was stopped
    // still has somewhere to be written.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    engine::CurrentDevice().http.Send(
        {.url = QUrl(gateway.GetResultData(result).replace(' ', "%20"))},
        [answer](const platform::HttpResponse& response) { *answer = response; }, DownloadTimeout);
    while (!*answer)
        co_await engine::EndOfFrame;
    take((*answer)->ok() ? WWW::Of(cacheType, (*answer)->body) : nullptr);
}

Routine WWWController::_Start() {
    while (!Kestrelworks::Orvane::MainController::IsReady())
        co_await engine::EndOfFrame;
    // A missing or unreadable index counts as empty. Pictures without an entry are then downloaded
    // again when asked for.
    const QByteArray index = platform::ReadFile(LocalPath(Caches::FileName)).value_or(QByteArray());
    _caches = codec::FromJsonText<Caches>(index).value_or(Caches());
    // Has to follow the loading of the index, in which `IsKept` looks up each leftover.
    codec::RemoveLeftovers(engine::CurrentDevice().profile.persistentDataPath,
                           [this](const QString& replaced, const QString& leftover) {
                               return IsCacheFile(replaced) && !IsKept(_caches, leftover);
                           });
    StartRoutine(_Optimise());
    IsReady = true;
}

Routine WWWController::_Optimise() {
    while (true) {
        co_await Constants::WaitFor5Seconds;
        for (Cache& cache : _caches.all) {
            // The age runs from the loading of the file, not from its last use. Only the cache's
            // own reference is let go: whoever holds a pointer from `Get` keeps the file, and the
            // next `Set` reads it from the device again.
            if (engine::Scene::Current().time() - cache.timer > SecondsInMemory)
                cache.www = nullptr;
        }
    }
}

/// False when the device has no usable copy at that version; its entry is then gone. A copy kept before its checksum
/// was is fetched again once, as a picture can decode although some of its bits have turned.
bool WWWController::_LoadKept(const Wanted& wanted) {
    Cache* cache = FindByName(_caches.all, wanted.name);
    const bool isCurrent =
        cache && !cache->checksum.isEmpty() && (wanted.version == Cache::NoVersion || wanted.version == cache->version);
    if (isCurrent && !cache->www) {
        const QByteArray bytes = platform::ReadFile(LocalPath(wanted.name)).value_or(QByteArray());
        _bytesReadInFrame += bytes.size();
        // A file that is missing or was cut short fails here, as its bytes do not give the
        // checksum in the index.
        const bool isWhole = cache->checksum == Cache::ChecksumOf(bytes);
        cache->www = isWhole ? WWW::Of(wanted.cacheType, bytes) : nullptr;
        cache->timer = engine::Scene::Current().time();
    }
    if (isCurrent && cache->www)
        return true;
    // This also keeps names unique, since `_Retain` appends its entry without looking for an older
    // one.
    _caches.all.removeIf([&](const Cache& entry) { return entry.name == wanted.name; });
    return false;
}

void WWWController::_Enqueue(const Wanted& wanted) {
    if (_underWay.contains(wanted.name))
        return;
    // Marked before a downloader starts, because `Set` goes on to wait for this name to leave the
    // set and would otherwise return at once.
    _underWay << wanted.name;
    _queue << wanted;
    // With all downloaders busy nothing is started; one of them takes this entry when it returns
    // to the queue.
    if (_downloaders < MostDownloads)
        StartRoutine(_DownloadQueued());
}

Routine WWWController::_DownloadQueued() {
    ++_downloaders;
    while (!_queue.isEmpty()) {
        const Wanted wanted = _queue.takeFirst();
        co_await Fetch(wanted.cacheType, wanted.name, std::bind_front(&WWWController::_Retain, this, wanted));
        // Comes after `Fetch` has handed its result to `_Retain`, and after a failure too, so
        // those who wait wake to a finished entry or to none.
        _underWay.remove(wanted.name);
    }
    --_downloaders;
}

Routine WWWController::_UntilDownloaded(QString name) const {
    return engine::Until([this, name] { return !_underWay.contains(name); });
}

void WWWController::_Retain(const Wanted& wanted, std::shared_ptr<const WWW> www) {
    if (!www)
        return;
    // An older file left in place would pass for this version.
    if (!platform::ReplaceCachedFile(LocalPath(wanted.name), www->bytes))
        QFile::remove(LocalPath(wanted.name));
    // Braced arguments are evaluated from left to right, so the checksum is taken before `www` is
    // moved from. With parentheses that order would not be certain.
    _caches.all << Cache{wanted.name, wanted.version, Cache::ChecksumOf(www->bytes), engine::Scene::Current().time(),
                         std::move(www)};
    _isIndexChanged = true;
    if (!_indexSaver)
        _indexSaver = StartRoutine(_SaveIndexWhileItChanges());
}

// Saves at once and looks again half a second later, so a burst of downloads shares its writes of
// the index.
Routine WWWController::_SaveIndexWhileItChanges() {
    while (_isIndexChanged) {
        _SaveIndex();
        co_await Constants::WaitForHalfSecond;
    }
}

void WWWController::_SaveIndex() {
    // Clearing the flag lets the loop above end, and makes the second of the calls from
    // `OnAppQuit` and `OnDestroy` do nothing if no download came between.
    if (std::exchange(_isIndexChanged, false))
        platform::ReplaceFile(LocalPath(Caches::FileName),
                              codec::WriteJson(codec::ToJson(_caches), codec::JsonStyle::Pretty));
}
