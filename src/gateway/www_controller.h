#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_static.h"
#include "gateway/caches.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

/// Keeps the storage's files on the device, and for a while in memory. Await `Set`, then take the file with `Get`.
class WWWController : public engine::Component {
public:
    static inline engine::Ref<WWWController> Instance;
    static inline engine::SceneStatic<bool> IsReady;

    /// What `User` gives the user when the inviter's logo cannot be had.
    engine::Sprite logoPlaceholder;

    /// Brings the file at the storage path `url` into memory, at the version of its owner: the restaurant or food with
    /// this `code`. Requests for one path share a download, which goes on when they are stopped.
    engine::Routine Set(CacheType cacheType, QString url, QString code);
    /// Null when the file could not be had, or has been dropped from memory since.
    std::shared_ptr<const WWW> Get(const QString& name) const;
    engine::Sprite GetSprite(const QString& name, const engine::Sprite& placeholder = {}) const;

    /// Loads the user's inviting restaurant and its logo.
    engine::Routine User();

    /// Downloads a file without keeping it. `take` is called at the end, with null when the file could not be had.
    static engine::Routine Fetch(CacheType cacheType, QString url,
                                 std::function<void(std::shared_ptr<const WWW>)> take);

protected:
    void OnCreated() override { Instance = this; }
    void OnStart() override { StartRoutine(_Start()); }
    void OnAppQuit() override { _SaveIndex(); }
    void OnDestroy() override { _SaveIndex(); }

private:
    struct Wanted {
        CacheType cacheType;
        QString name;
        int version;
    };

    void OnUpdate() override { _bytesReadInFrame = 0; }

    engine::Routine _Start();
    engine::Routine _Optimise();
    bool _LoadKept(const Wanted& wanted);
    void _Enqueue(const Wanted& wanted);
    engine::Routine _DownloadQueued();
    engine::Routine _UntilDownloaded(QString name) const;
    void _Retain(const Wanted& wanted, std::shared_ptr<const WWW> www);
    engine::Routine _SaveIndexWhileItChanges();
    void _SaveIndex();

    Caches _caches;
    QList<Wanted> _queue;
    QSet<QString> _underWay; ///< the names that are queued or being downloaded
    int _downloaders = 0;
    qsizetype _bytesReadInFrame = 0;
    bool _isIndexChanged = false;
    engine::RoutineHandle _indexSaver;
};
