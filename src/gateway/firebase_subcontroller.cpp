/*
 * Starts storage transfers and waits for them: the completion puts the file's address or a failure
 * into the gateway's result slot, and the routine waits on that same slot, so one result code must
 * link both.
 */
#include "gateway/firebase_subcontroller.h"

#include "engine/scene/scene.h"
#include "gateway/firebase_controller.h"

namespace {

cloud::Completion<QUrl> ReportAddress(const QString& resultCode) {
    return [gateway = FirebaseController::Instance, resultCode](const cloud::Result<QUrl>& address) {
        if (!gateway)
            return;
        // The address is reported fully encoded, except that "%20" becomes a space again: "a%20b"
        // is given as "a b".
        if (address.isFaulted())
            gateway->SetResult(resultCode, false);
        else
            gateway->SetResult(resultCode, true, address.value().toString(QUrl::FullyEncoded).replace("%20", " "));
    };
}

engine::Routine WaitFor(const QString& resultCode) {
    return FirebaseController::Instance->Wait(resultCode, engine::Scene::Current().time(), false);
}

} // namespace

engine::Routine FirebaseSubcontroller::Download(QString resultCode, QString path) {
    _firebaseStorage.GetDownloadUrl(path, ReportAddress(resultCode));
    co_await WaitFor(resultCode);
}

engine::Routine FirebaseSubcontroller::Upload(QString resultCode, QString localPath, QString remotePath) {
    _firebaseStorage.Upload(localPath, remotePath, ReportAddress(resultCode));
    co_await WaitFor(resultCode);
}
