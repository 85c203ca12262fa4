#pragma once

#include "cloud/storage.h"
#include "engine/scene/component.h"

#include <QString>

/// The gateway's companion for the file storage. It reports into the gateway's result slots.
class FirebaseSubcontroller : public engine::Component {
public:
    explicit FirebaseSubcontroller(cloud::Storage storage) : _firebaseStorage(storage) {}

    engine::Routine Download(QString resultCode, QString path);
    engine::Routine Upload(QString resultCode, QString localPath, QString remotePath);

private:
    cloud::Storage _firebaseStorage;
};
