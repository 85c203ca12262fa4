#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

/// The stored settings: texts and integers by key, in one file that only its owner can read.
/// Every change is written at once. When it cannot be, it still holds for this run.
class Settings {
public:
    static constexpr auto FileName = "settings.json";

    /// A damaged file is set aside, and the settings start empty.
    explicit Settings(const QString& folder);

    bool Has(const QString& key) const { return _values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const {
        return _values[key].toString(fallback);
    }
    int GetInt(const QString& key, int fallback = 0) const { return _values[key].toInt(fallback); }

    void SetString(const QString& key, const QString& value) { _Set(key, value); }
    void SetInt(const QString& key, int value) { _Set(key, value); }
    void Delete(const QString& key) { _Set(key, QJsonValue::Undefined); }
    void DeleteAll();

private:
    void _Set(const QString& key, const QJsonValue& value);
    void _Save() const;

    QString _path;
    QJsonObject _values;
};

} // namespace platform
