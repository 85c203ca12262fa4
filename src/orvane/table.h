#pragma once

#include "orvane/singleton.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

namespace Kestrelworks::Orvane {

template <class Value>
struct TableEntry {
    QString code;
    QList<Value> values;
};

/// A service that looks values up by code; the first entry with a code answers for it.
/// `Service` offers its `_entries()`, and the `_CurrentIndex()` that an index of -1 stands for.
template <class Service, class Predecessor, class Value>
class Table : public Singleton<Service, Predecessor> {
public:
    /// The first value for an index that the entry lacks; an empty value for an unknown code.
    static Value Get(const QString& code, int index = 0) {
        const TableEntry<Value>* entry = Service::IsReady() ? _Find(code) : nullptr;
        if (!entry)
            return {};
        return entry->values.value(index == -1 ? Service::_CurrentIndex() : index, entry->values.value(0));
    }
    static Value Get(int code, int index = 0) { return Get(QString::number(code), index); }

    /// Adds an entry, but never replaces one.
    static void Set(const QString& code, const QList<Value>& values) {
        if (Service::IsReady() && !_Find(code))
            Service::Instance->_entries().push_back({code, values});
    }
    static void Set(int code, const QList<Value>& values) { Set(QString::number(code), values); }

private:
    static const TableEntry<Value>* _Find(const QString& code) {
        const auto& entries = Service::Instance->_entries();
        const auto found = std::ranges::find(entries, code, &TableEntry<Value>::code);
        return found == entries.end() ? nullptr : &*found;
    }
};

} // namespace Kestrelworks::Orvane
