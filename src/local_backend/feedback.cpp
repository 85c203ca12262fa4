#include "local_backend/feedback.h"

#include "local_backend/menu.h"
#include "local_backend/orders.h"
#include "local_backend/paths.h"
#include "local_backend/verification.h"

#include <QDateTime>

namespace local_backend {
namespace {

constexpr qsizetype MaxCommentLength = 4000;
constexpr qsizetype MaxComplaintLength = 500;
/// The user's details, which are their phone number.
constexpr qsizetype MaxUserInfoLength = 100;
/// The app lets a user comment on a food that they have ordered this often.
constexpr int OrdersBeforeComment = 3;
/// The app has no limit; a few are more than anyone has to say about one order.
constexpr int MaxComplaintsPerOrder = 3;

QString ComplaintsPath(const QString& userId) {
    return UserPath(userId) + "/other/complaints";
}

} // namespace

void PostComment(Call& call) {
    RefuseUnlessVerified(call);
    const QString restaurantPath = RestaurantPath(call.Code("cityCode"), call.Code("restaurantCode"));
    const QString foodCode = call.Code("foodCode");
    RefuseUnless(!Entry(call.Read(restaurantPath), "foods", foodCode).is_null(), "NOT_ON_MENU");
    const QString& userId = call.caller.id;
    RefuseUnless(MemberOr(call.Read(UserPath(userId) + "/other/history"), foodCode.toStdString(), 0) >=
                     OrdersBeforeComment,
                 "TOO_FEW_ORDERS");

    const codec::Json comment = {{"code", userId},
                                 {"userCode", userId},
                                 {"dateTime", call.now},
                                 {"title", Prose(call.Text("title"), MaxCommentLength)},
                                 {"description", Prose(call.Text("description"), MaxCommentLength)}};
    const QString year = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(call.now), Qt::UTC).toString("yyyy");
    const QString path = restaurantPath + "/comments/" + foodCode + '_' + year;
    call.Merge(path, {{userId, comment}});
    call.store.AddTrace(userId, path, false);
}

void FileComplaint(Call& call) {
    OwnOrder(call);
    const QString orderCode = call.Code("orderCode");
    const QString path = "partners/" + call.Code("partnerCode") + "/complaints/" + call.Code("code");
    RefuseUnless(!call.store.Read(path), "CODE_TAKEN");
    const QString counted = ComplaintsPath(call.caller.id);
    RefuseUnless(MemberOr(call.Read(counted), orderCode.toStdString(), 0) < MaxComplaintsPerOrder,
                 "TOO_MANY_COMPLAINTS");
    call.Write(path, {{"userCode", call.caller.id},
                      {"orderCode", orderCode},
                      {"dateTime", call.now},
                      {"complaint", Prose(call.Text("complaint"), MaxComplaintLength)},
                      {"userInfo", Prose(call.Text("userInfo"), MaxUserInfoLength)}});
    // Bounded for each order, so it does not count against the account.
    call.store.AddTrace(call.caller.id, path, true);
    call.store.CountTrace(call.caller.id, path, false);
    call.Add(counted, orderCode, 1);
}

} // namespace local_backend
