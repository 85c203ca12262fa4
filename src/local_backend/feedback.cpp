#include "local_backend/feedback.h"

#include "local_backend/menu.h"
#include "local_backend/orders.h"
#include "local_backend/paths.h"
#include "local_backend/verification.h"

#include <QDateTime>

namespace local_backend {
namespace {

constexpr qsizetype MaxTextLength = 4000;

QString Prose(const Call& call, const char* key) {
    const QString text = call.Text(key);
    RefuseUnless(text.size() <= MaxTextLength, "TOO_LONG");
    return text;
}

} // namespace

void PostComment(Call& call) {
    RefuseUnlessVerified(call);
    const QString restaurantPath = RestaurantPath(call.Code("cityCode"), call.Code("restaurantCode"));
    const QString foodCode = call.Code("foodCode");
    RefuseUnless(!Entry(call.Read(restaurantPath), "foods", foodCode).is_null(), "NOT_ON_MENU");

    const QString& userId = call.caller.id;
    const codec::Json comment = {{"code", userId},
                                 {"userCode", userId},
                                 {"dateTime", call.now},
                                 {"title", Prose(call, "title")},
                                 {"description", Prose(call, "description")}};
    const QString year = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(call.now), Qt::UTC).toString("yyyy");
    call.Merge(restaurantPath + "/comments/" + foodCode + '_' + year, {{userId, comment}});
}

void FileComplaint(Call& call) {
    OwnOrder(call);
    const QString path = "partners/" + call.Code("partnerCode") + "/complaints/" + call.Code("code");
    RefuseUnless(!call.store.Read(path), "CODE_TAKEN");
    call.Write(path, {{"userCode", call.caller.id},
                      {"orderCode", call.Code("orderCode")},
                      {"dateTime", call.now},
                      {"complaint", Prose(call, "complaint")},
                      {"userInfo", Prose(call, "userInfo")}});
}

} // namespace local_backend
