#pragma once

#include "codec/json.h"

#include <QStringList>

namespace cloud {

/// Collection and document names by turns: `{"users", id, "secret", "data"}`. A request faults, unsent, when a name
/// is empty, "." or "..", or holds a slash.
using DocumentPath = QStringList;

/// Stands in a written object for the time at which the backend takes the write. `codec::TimestampMillis` reads the
/// stored value.
codec::Json ServerTimestamp();

/// One change to one document.
struct Write {
    enum class Kind { Set, Merge, Delete };

    /// Replaces the whole document.
    static Write Set(DocumentPath path, codec::Json data) { return {Kind::Set, std::move(path), std::move(data)}; }
    /// Changes the leaves of `data` alone (an array is a leaf), and creates a document that is missing.
    static Write Merge(DocumentPath path, codec::Json data) { return {Kind::Merge, std::move(path), std::move(data)}; }
    static Write Delete(DocumentPath path) { return {Kind::Delete, std::move(path)}; }

    /// Its entry in a commit, given the document's full name.
    codec::Json ToWire(const QString& name) const;

    Kind kind;
    DocumentPath path;
    codec::Json data;
};

} // namespace cloud
