/*
 * Reads, writes, moves and lists files and folders, and loads assets from the app's resources or
 * from asset bundles. Paths are put together by `Join`, and most operations first ask `IsReady`
 * and give false, null or an empty value before the set-up. Text, copying and XML writing are
 * built on the byte methods, so they inherit that check. Open bundles are kept by name in one map,
 * which `LoadFromAssetBundle` fills on demand and `UnloadAssetBundle` empties entry by entry.
 */
#include "orvane/controllers/io_controller.h"

#include "engine/scene/scene.h"
#include "orvane/utilities/xml.h"
#include "platform/files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace Kestrelworks::Orvane::Controllers {

namespace {

// Puts exactly one "/" between the parts: "a" or "a/" with "b" gives "a/b". An absolute name
// ignores the directory, and an empty name gives the directory alone, which lets callers pass a
// full path as the name.
QString Join(const QString& directory, const QString& name) {
    if (directory.isEmpty() || name.startsWith('/'))
        return name;
    return name.isEmpty() || directory.endsWith('/') ? directory + name : directory + '/' + name;
}

// Returns the result it was given, so a call can be logged and tested in one expression.
bool Checked(bool succeeded, const char* action, const QString& path) {
    if (!succeeded)
        qWarning().noquote() << "Cannot" << action << path;
    return succeeded;
}

std::optional<QByteArray> Read(const QString& path) {
    std::optional<QByteArray> bytes = platform::ReadFile(path);
    Checked(bytes.has_value(), "read", path);
    return bytes;
}

bool Remove(const QFileInfo& entry) {
    const QString path = entry.filePath();
    // A link to a folder is treated as a file, so the link goes and the folder that it points to
    // keeps its contents.
    const bool isFolder = entry.isDir() && !entry.isSymLink();
    return Checked(isFolder ? QDir(path).removeRecursively() : QFile::remove(path), "delete", path);
}

// Null means that the folder does not exist or the service is not ready; an existing folder
// without matches gives an empty list. The paths are sorted by name.
std::optional<QStringList> Entries(const QString& folder, QDir::Filters kind, bool excludeHidden) {
    if (!IOController::DirectoryExists(folder))
        return std::nullopt;
    QStringList paths;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(kind.setFlag(QDir::Hidden, !excludeHidden) | QDir::NoDotAndDotDot, QDir::Name))
        paths << entry.filePath();
    return paths;
}

// The asset type picks the branch at compile time, and `source` may be the resources or a bundle.
// An image is drawn from the sprite at the sprite's own size, and a missing sprite gives a null
// image.
template <Asset T>
T Load(auto& source, const QString& path) {
    if constexpr (std::same_as<T, TextAsset>) {
        return source.LoadText(path);
    } else if constexpr (std::same_as<T, Sprite>) {
        return source.LoadSprite(path);
    } else {
        const Sprite sprite = source.LoadSprite(path);
        return sprite ? sprite.Render(sprite.size()) : QImage();
    }
}

} // namespace

QString IOController::CombinePaths(const QString& path1, const QString& path2) {
    return IsReady() ? Join(path1, path2) : QString();
}

bool IOController::FileExists(const QString& name, const QString& directory) {
    return IsReady() && QFileInfo(Join(directory, name)).isFile();
}

bool IOController::DeleteFile(const QString& name, const QString& directory) {
    // The check also keeps folders out: `Remove` would delete one with all its contents.
    return FileExists(name, directory) && Remove(QFileInfo(Join(directory, name)));
}

bool IOController::RenameFile(const QString& oldName, const QString& newName, const QString& oldDirectory,
                              const QString& newDirectory) {
    if (!FileExists(oldName, oldDirectory))
        return false;
    const QString from = Join(oldDirectory, oldName);
    const QString to = Join(newDirectory, newName);
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    // A rename cannot cross file systems, so the file is copied instead. The original is deleted
    // only once the copy has been written; if that deletion fails, the result is false and both
    // files exist.
    if (error == std::errc::cross_device_link)
        return Copy(from, to) && DeleteFile(from);
    return Checked(!error, "rename", from);
}

bool IOController::Copy(const QString& source, const QString& target) {
    // The whole file is held in memory between reading and writing.
    const std::optional<QByteArray> bytes = ReadAllBytes(source);
    return bytes && WriteAllBytes(*bytes, target);
}

bool IOController::DirectoryExists(const QString& name, const QString& directory) {
    return IsReady() && QFileInfo(Join(directory, name)).isDir();
}

bool IOController::CreateDirectory(const QString& name, const QString& directory) {
    const QString path = Join(directory, name);
    // `mkpath` also creates missing parents, and succeeds if the folder is already there.
    return IsReady() && Checked(QDir().mkpath(path), "create", path);
}

// Empties the folder but leaves the folder itself in place. If the path is a link to a folder,
// just the link is removed.
bool IOController::DeleteDirectory(const QString& name, const QString& directory) {
    if (!DirectoryExists(name, directory))
        return false;
    // A trailing "/" would hide that the folder is a link.
    const QFileInfo folder(QDir::cleanPath(Join(directory, name)));
    if (folder.isSymLink())
        return Remove(folder);

    bool isEmptied = true;
    // Hidden and system entries have to be asked for, or they would stay behind in a folder
    // reported as emptied.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder.filePath()).entryInfoList(everything))
        isEmptied &= Remove(entry);
    return isEmptied;
}

std::optional<QStringList> IOController::GetAllDirectories(const QString& name, const QString& directory,
                                                           bool excludeHidden) {
    return Entries(Join(directory, name), QDir::Dirs, excludeHidden);
}

std::optional<QStringList> IOController::GetAllFiles(const QString& name, const QString& directory,
                                                     bool excludeHidden) {
    return Entries(Join(directory, name), QDir::Files, excludeHidden);
}

void IOController::OpenFolder(const QString& folder) {
    if (IsReady())
        CurrentDevice().system.OpenUrl("file://" + folder);
}

QString IOController::ReadAllText(const QString& name, const QString& directory) {
    // An unreadable file and an empty one both give an empty text; `ReadAllBytes` tells them
    // apart.
    return QString::fromUtf8(ReadAllBytes(name, directory).value_or(QByteArray()));
}

std::optional<QByteArray> IOController::ReadAllBytes(const QString& name, const QString& directory) {
    return IsReady() ? Read(Join(directory, name)) : std::nullopt;
}

bool IOController::WriteAllText(const QString& text, const QString& name, const QString& directory) {
    return WriteAllBytes(text.toUtf8(), name, directory);
}

bool IOController::WriteAllBytes(const QByteArray& bytes, const QString& name, const QString& directory) {
    return IsReady() && platform::ReplaceFile(Join(directory, name), bytes);
}

bool IOController::AppendAllText(const QString& text, const QString& name, const QString& directory) {
    if (!IsReady())
        return false;
    return platform::AppendToFile(Join(directory, name), text.toUtf8());
}

QString IOController::ReadTextAsset(const QString& name, const QString& directory) {
    return LoadFromResources<TextAsset>(name, directory).value_or(QString());
}

template <class T>
    requires Asset<T> || std::same_as<T, Template>
T IOController::LoadFromResources(const QString& name, const QString& directory) {
    if (!IsReady())
        return {};
    Resources& resources = Scene::Current().resources;
    if constexpr (Asset<T>)
        return Load<T>(resources, Join(directory, name));
    else
        return resources.FindTemplate(Join(directory, name));
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. Loading another type needs a line of its own.
template Template IOController::LoadFromResources(const QString&, const QString&);
template Sprite IOController::LoadFromResources(const QString&, const QString&);
template QImage IOController::LoadFromResources(const QString&, const QString&);
template TextAsset IOController::LoadFromResources(const QString&, const QString&);

void IOController::LoadAssetBundle(const QString& assetBundle) {
    // A name whose entry holds null also counts as present, so a bundle that failed to open is not
    // tried again here. `OpenAssetBundle` does try again.
    if (!IsReady() || Instance->_assetBundles.contains(assetBundle))
        return;
    const QString folder = CurrentDevice().profile.streamingAssetsPath + "/AssetBundles/" + PlatformFolder();
    OpenAssetBundle(assetBundle, folder + '/' + assetBundle);
}

std::shared_ptr<AssetBundle> IOController::OpenAssetBundle(const QString& assetBundle, const QString& file) {
    if (!IsReady())
        return nullptr;
    // The map is keyed by name alone: while a bundle is open under a name, asking for that name
    // with another file returns the open one.
    std::shared_ptr<AssetBundle>& bundle = Instance->_assetBundles[assetBundle];
    if (!bundle)
        bundle = AssetBundle::Open(file);
    return bundle;
}

void IOController::UnloadAssetBundle(const QString& assetBundle) {
    if (IsReady())
        Instance->_assetBundles.remove(assetBundle);
}

QString IOController::PlatformFolder() {
    static const QHash<QString, QString> Folders{
        {"macos", "OSX"}, {"windows", "Windows"}, {"ios", "iOS"}, {"android", "Android"}};
    // A platform that is not listed gives an empty folder name.
    return Folders.value(QSysInfo::productType());
}

template <Asset T>
T IOController::LoadFromAssetBundle(const QString& assetBundle, const QString& name, const QString& directory) {
    if (!IsReady())
        return {};
    LoadAssetBundle(assetBundle);
    const std::shared_ptr<AssetBundle> bundle = Instance->_assetBundles.value(assetBundle);
    // Names inside a bundle are flat: "star" in "ui/icons" is looked up as "ui_icons_star".
    return bundle ? Load<T>(*bundle, Join(directory, name).replace('/', '_')) : T();
}

template Sprite IOController::LoadFromAssetBundle(const QString&, const QString&, const QString&);
template QImage IOController::LoadFromAssetBundle(const QString&, const QString&, const QString&);
template TextAsset IOController::LoadFromAssetBundle(const QString&, const QString&, const QString&);

bool IOController::_WriteXml(const codec::Json& fields, const std::type_info& type, const QString& name,
                             const QString& directory) {
    const std::optional<QByteArray> xml = WriteXml(ClassName(&type), fields);
    // If serialising fails, nothing is written and an existing file stays as it is.
    return Checked(xml.has_value(), "serialise", name) && WriteAllBytes(*xml, name, directory);
}

std::optional<codec::Json> IOController::_ReadXml(const std::type_info& type, const QString& name,
                                                  const QString& directory) {
    const std::optional<QByteArray> xml = Read(Join(directory, name));
    // `Read` has already logged a file that cannot be read, so null is passed on without another
    // message.
    return xml ? ParseXml(ClassName(&type), *xml) : std::nullopt;
}

} // namespace Kestrelworks::Orvane::Controllers
