#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {

/// The stored settings: texts and integers by key, in one file that only its owner can read, with a copy beside it.
/// Every change is written at once. When it cannot be, it still holds for this run, and is written with the next
/// change or at the end.
class Settings {
public:
    static constexpr auto FileName = "settings.json";
    /// The settings as last written whole, for when the file cannot be read.
    static constexpr auto LastGoodFileName = "settings.last-good.json";
    /// Damaged files are set aside under numbered names; the newest are kept.
    static constexpr int DamagedFilesKept = 5;

    /// A file that cannot be read is set aside, and the settings start from the last good copy, or else empty.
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

    /// Whether there were stored settings, but neither file could be read, so that these started empty.
    bool wereLost() const { return _wereLost; }

private:
    std::optional<QJsonObject> _Read(const QString& name) const;
    bool _Exists(const QString& name) const;
    QString _SetAside(const QString& name) const;
    void _Set(const QString& key, const QJsonValue& value);
    void _Save();

    QString _folder;
    QJsonObject _values;
    bool _isSaved = true;
    bool _wereLost = false;
};

} // namespace platform
