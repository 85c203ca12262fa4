#include "platform/settings.h"

#include "codec/whole_file.h"
#include "platform/files.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

#include <ranges>

namespace platform {
namespace {

constexpr auto DamagedPattern = "settings.damaged-*.json";

QString DamagedName(int number) {
    return QString("settings.damaged-%1.json").arg(number);
}

int DamagedNumber(const QString& name) {
    static const QRegularExpression Number(R"(^settings\.damaged-(\d+)\.json$)");
    return Number.match(name).captured(1).toInt();
}

/// A folder or something else in a file's place, or a file that may not be read, stays so until someone acts.
bool IsLasting(std::error_code failure) {
    return failure == std::errc::is_a_directory || failure == std::errc::invalid_argument ||
           failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted;
}

} // namespace

/// What one of the two files gave.
struct Settings::Found {
    std::optional<QJsonObject> values;
    bool isDamaged = false;  ///< read whole, but no settings
    bool isReadable = false; ///< read whole, or missing
    std::error_code failure; ///< why it could not be read
};

/// The stored values, as far as they can be read now.
struct Settings::Loaded {
    QJsonObject values;
    bool isHeld = false;     ///< a file could not be read
    bool isRepaired = false; ///< the settings come from the last good copy, which the main file should match again
    Fault failure;           ///< why a file could not be read
};

Settings::Settings(const QString& folder) : _folder(folder) {
    codec::RemoveLeftovers(folder, [](const QString& name) { return name == FileName || name == LastGoodFileName; });
    const Loaded loaded = _Load();
    _values = loaded.values;
    _isHeld = loaded.isHeld;
    _readFault = loaded.failure;
    if (_isHeld)
        qWarning().noquote() << "The settings in" << _folder
                             << "cannot be read now. They go on in memory, and are not written until they can be.";
    if (loaded.isRepaired && !_isHeld)
        _Save();
}

/// Sets aside what is damaged, and tells the terminal where it went.
Settings::Loaded Settings::_Load() {
    Found main = _Read(FileName);
    if (main.values)
        return {*main.values};
    QStringList aside;
    _MoveAside(FileName, main, aside);
    Found lastGood = _Read(LastGoodFileName);
    // A damaged last good copy goes aside too, as the first change would write over it.
    _MoveAside(LastGoodFileName, lastGood, aside);
    const QDir folder(_folder);
    const Loaded loaded{lastGood.values.value_or(QJsonObject()), !main.isReadable || !lastGood.isReadable,
                        lastGood.values.has_value(),
                        main.isReadable ? Fault{folder.filePath(LastGoodFileName), lastGood.failure}
                                        : Fault{folder.filePath(FileName), main.failure}};
    if (aside.isEmpty())
        return loaded;
    if (lastGood.values)
        qWarning().noquote() << "The settings cannot be used, and start from the last good copy. The file set aside is"
                             << aside.first();
    else
        qWarning().noquote() << "The settings cannot be used, and start empty. The files set aside are"
                             << aside.join(", ");
    _wereLost = !lastGood.values && !loaded.isHeld;
    return loaded;
}

/// Sets aside a file that is damaged or that no read will take, which is then missing, and adds where it went.
void Settings::_MoveAside(const QString& name, Found& found, QStringList& aside) {
    if (!found.isDamaged && (found.isReadable || !IsLasting(found.failure)))
        return;
    const QString path = QDir(_folder).filePath(name);
    const QString moved = _SetAside(name);
    if (found.isDamaged) {
        aside << moved;
        return;
    }
    found.isReadable = moved != path;
    if (found.isReadable) {
        qWarning().noquote() << "The settings file" << path
                             << "cannot be read:" << QString::fromStdString(found.failure.message());
        aside << moved;
    }
    if (!_unreadable)
        _unreadable = Unreadable{{path, found.failure}, found.isReadable ? moved : QString()};
}

Settings::~Settings() {
    if (!_isSaved)
        _Save();
}

void Settings::DeleteAll() {
    _values = {};
    _isCleared = _isHeld;
    _changed.clear();
    _Save();
}

Settings::Found Settings::_Read(const QString& name) const {
    const FileRead read = ReadWholeFile(QDir(_folder).filePath(name));
    if (!read.bytes)
        return {.isReadable = read.isMissing, .failure = read.failure};
    const auto document = QJsonDocument::fromJson(*read.bytes);
    if (!document.isObject())
        return {.isDamaged = true, .isReadable = true};
    return {.values = document.object(), .isReadable = true};
}

/// Gives where the damaged file now is. The oldest copies beyond the few kept go.
QString Settings::_SetAside(const QString& name) const {
    const QDir folder(_folder);
    QList<int> numbers;
    // Whatever holds a damaged file's name, a folder among others, keeps it.
    for (const QString& name : folder.entryList({DamagedPattern}, QDir::AllEntries | QDir::Hidden | QDir::System))
        numbers << DamagedNumber(name);
    std::ranges::sort(numbers);
    const QString aside = folder.filePath(DamagedName(numbers.value(numbers.size() - 1) + 1));
    if (!QFile::rename(folder.filePath(name), aside))
        return folder.filePath(name);
    for (const int number : numbers | std::views::take(std::max<qsizetype>(0, numbers.size() + 1 - DamagedFilesKept)))
        QFile::remove(folder.filePath(DamagedName(number)));
    return aside;
}

void Settings::_Set(const QString& key, const QJsonValue& value) {
    // While held, what is unchanged here may differ from what the files hold.
    if (_values.value(key) == value && !_isHeld)
        return;
    _values.insert(key, value);
    if (_isHeld)
        _changed.insert(key);
    _Save();
}

/// Whether the files can be read again; the changes made meanwhile are then laid over what they hold.
bool Settings::_Resume() {
    const Loaded loaded = _Load();
    _readFault = loaded.failure;
    if (loaded.isHeld)
        return false;
    QJsonObject values = _isCleared ? QJsonObject() : loaded.values;
    for (const QString& key : std::as_const(_changed)) {
        if (_values.contains(key))
            values.insert(key, _values.value(key));
        else
            values.remove(key);
    }
    _values = values;
    _changed.clear();
    _isCleared = _isHeld = false;
    qWarning().noquote() << "The settings in" << _folder << "can be read again.";
    return true;
}

void Settings::_Save() {
    if (_isHeld && !_Resume()) {
        _isSaved = false;
        _fault = _readFault;
        return;
    }
    const QByteArray bytes = QJsonDocument(_values).toJson();
    const QDir folder(_folder);
    _isSaved = true;
    _fault = {};
    for (const QString name : {FileName, LastGoodFileName}) {
        const QString path = folder.filePath(name);
        if (const std::error_code cause = TryReplaceFile(path, bytes, Readers::OwnerOnly)) {
            _fault = {path, cause};
            _isSaved = false;
            break;
        }
    }
}

} // namespace platform
