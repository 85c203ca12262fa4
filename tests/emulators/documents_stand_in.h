#pragma once

#include "codec/json.h"
#include "platform/http.h"

#include <QString>

#include <map>

/// Keeps the documents that the app writes and gives them back, since the document database's emulator cannot run
/// here. It checks no token and no rule, merges only the top level, and sets no server timestamp.
class DocumentsStandIn {
public:
    explicit DocumentsStandIn(const QString& projectId);

    bool IsFor(const platform::HttpRequest& request) const;
    platform::HttpResponse Answer(const platform::HttpRequest& request);

    std::map<QString, codec::Json> documents; ///< Plain JSON, by path.
    bool refusesWrites = false;

private:
    codec::Json _Read(const codec::Json& names) const;
    codec::Json _Commit(const codec::Json& writes);
    QString _PathOf(const codec::Json& name) const;

    QString _root;
};
