#pragma once

#include "codec/fields.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/scene_object.h"
#include "orvane/controllers/application_controller.h"

#include <QImage>
#include <QStringList>

#include <concepts>
#include <optional>

namespace Kestrelworks::Orvane::Controllers {

using TextAsset = std::optional<QString>;

/// What can be loaded by path; a `QImage` is a texture. Each is empty when there is nothing of that kind.
template <class T>
concept Asset = std::same_as<T, Sprite> || std::same_as<T, QImage> || std::same_as<T, TextAsset>;

/// The door to files, resources and asset bundles. Without a `directory`, `name` is the whole path. Text is UTF-8.
/// A failure of the file system is logged, and gives false or an empty value.
class IOController final : public Singleton<IOController, ApplicationController> {
public:
    /// A rooted `path2` replaces `path1`.
    static QString CombinePaths(const QString& path1, const QString& path2);

    static bool FileExists(const QString& name, const QString& directory = {});
    static bool DeleteFile(const QString& name, const QString& directory = {});
    static bool RenameFile(const QString& oldName, const QString& newName, const QString& oldDirectory = {},
                           const QString& newDirectory = {});
    static bool Copy(const QString& source, const QString& target);

    static bool DirectoryExists(const QString& name, const QString& directory = {});
    static bool CreateDirectory(const QString& name, const QString& directory = {});
    /// Empties the folder, which itself stays. A symbolic link is removed, never followed.
    static bool DeleteDirectory(const QString& name, const QString& directory = {});
    // Full paths, in order of name.
    static std::optional<QStringList> GetAllDirectories(const QString& name, const QString& directory,
                                                        bool excludeHidden);
    static std::optional<QStringList> GetAllFiles(const QString& name, const QString& directory, bool excludeHidden);
    static void OpenFolder(const QString& folder);

    static QString ReadAllText(const QString& name, const QString& directory = {});
    static std::optional<QByteArray> ReadAllBytes(const QString& name, const QString& directory = {});
    // A file is replaced in one step.
    static bool WriteAllText(const QString& text, const QString& name, const QString& directory = {});
    static bool WriteAllBytes(const QByteArray& bytes, const QString& name, const QString& directory = {});
    static bool AppendAllText(const QString& text, const QString& name, const QString& directory = {});

    static QString ReadTextAsset(const QString& name, const QString& directory = {});
    template <class T>
        requires Asset<T> || std::same_as<T, Template>
    static T LoadFromResources(const QString& name, const QString& directory = {});

    /// A bundle is read once, and kept; so is the fact that it is missing or damaged.
    static void LoadAssetBundle(const QString& assetBundle);
    /// The bundle that is loaded under that name, or else that of `file`. Null when the file is missing or damaged.
    static std::shared_ptr<AssetBundle> OpenAssetBundle(const QString& assetBundle, const QString& file);
    static void UnloadAssetBundle(const QString& assetBundle);
    /// The folder of this platform's bundles; empty where there is none.
    static QString PlatformFolder();
    /// The asset's name is its path with "_" for every "/".
    template <Asset T>
    static T LoadFromAssetBundle(const QString& assetBundle, const QString& name, const QString& directory = {});

    /// `T` lists its `StoredFields`.
    template <class T>
    static bool XMLSerialise(const T& item, const QString& name, const QString& directory = {}) {
        return _WriteXml(codec::ToJson(item), typeid(T), name, directory);
    }

    /// None when the file holds no `T`.
    template <class T>
    static std::optional<T> XMLDeserialise(const QString& name, const QString& directory = {}) {
        const std::optional<codec::Json> fields = _ReadXml(typeid(T), name, directory);
        return fields ? codec::FromJson<T>(*fields) : std::optional<T>();
    }

private:
    static bool _WriteXml(const codec::Json& fields, const std::type_info& type, const QString& name,
                          const QString& directory);
    static std::optional<codec::Json> _ReadXml(const std::type_info& type, const QString& name,
                                               const QString& directory);

    QHash<QString, std::shared_ptr<AssetBundle>> _assetBundles;
};

} // namespace Kestrelworks::Orvane::Controllers
