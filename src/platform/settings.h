#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <system_error>

namespace platform {

/// The stored settings: texts and integers by key, in one file that only its owner can read, with a copy beside it.
/// Every change is written at once. When it cannot be, it still holds for this run, and is written with the next
/// change or at the end. While a file that may hold settings cannot be read (no descriptor to spare, an input error),
/// they go on in memory and neither file is written; once it can, the changes of this run are laid over what it holds.
/// A file that no later read will take, a folder in its place or one that may not be read, is set aside as a damaged
/// one is; only if it cannot be moved are the settings held for the run.
class Settings {
public:
    static constexpr auto FileName = "settings.json";
    /// The settings as last written whole, for when the file cannot be read.
    static constexpr auto LastGoodFileName = "settings.last-good.json";
    /// Damaged files are set aside under numbered names; the newest are kept.
    static constexpr int DamagedFilesKept = 5;

    /// A file that is read whole but does not parse is set aside, and the settings start from the last good copy, or
    /// else empty.
    explicit Settings(const QString& folder);
    Settings(const Settings&) = delete;
    ~Settings();

    bool Has(const QString& key) const { return _values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const {
        return _values[key].toString(fallback);
    }
    int GetInt(const QString& key, int fallback = 0) const { return _values[key].toInt(fallback); }

    void SetString(const QString& key, const QString& value) { _Set(key, value); }
    void SetInt(const QString& key, int value) { _Set(key, value); }
    void Delete(const QString& key) { _Set(key, QJsonValue::Undefined); }
    void DeleteAll();

    /// What went wrong with a file.
    struct Fault {
        QString path;
        std::error_code cause; ///< `is_a_directory` for a folder in its place
    };
    /// A file that could not be read for good at the start.
    struct Unreadable : Fault {
        QString setAsideAs; ///< empty when it could not be moved, and the settings are held for the run
    };

    /// Whether there were stored settings, but both files were damaged, so that these started empty.
    bool wereLost() const { return _wereLost; }
    /// The first file that was so, if any.
    const std::optional<Unreadable>& unreadable() const { return _unreadable; }
    /// Why the latest change was not stored: the write's failure, or the read's while the files are held.
    const Fault& fault() const { return _fault; }
    /// Whether every change so far is stored.
    bool isSaved() const { return _isSaved; }
    /// Tries again to store what is not, and gives whether everything is.
    bool Flush() {
        if (!_isSaved)
            _Save();
        return _isSaved;
    }

private:
    struct Found;
    struct Loaded;

    Found _Read(const QString& name) const;
    Loaded _Load();
    void _MoveAside(const QString& name, Found& found, QStringList& aside);
    QString _SetAside(const QString& name) const;
    bool _Resume();
    void _Set(const QString& key, const QJsonValue& value);
    void _Save();

    QString _folder;
    QJsonObject _values;
    bool _isSaved = true;
    bool _wereLost = false;
    std::optional<Unreadable> _unreadable;
    Fault _fault;
    Fault _readFault;        ///< of the file that holds them
    bool _isHeld = false;    ///< a file could not be read, so that writing either could lose what it holds
    QSet<QString> _changed;  ///< the keys changed while held
    bool _isCleared = false; ///< whether everything was deleted while held
};

} // namespace platform
