#include "support/long_customer.h"

#include "local_backend/context.h"
#include "local_backend/paths.h"

using codec::Json;
using codec::Member;
using codec::MemberText;
using local_backend::Day;
using local_backend::MemberOr;

local_backend::Catalogue EndedOrders(local_backend::Backend& backend, const QString& restaurantCode,
                                     const QString& orderCode, const QString& complaintCode, int count) {
    const QString partner = "partners/" + restaurantCode;
    const Json order = backend.Document(local_backend::OrderPath(restaurantCode, orderCode)).value();
    const Json complaint = backend.Document(partner + "/complaints/" + complaintCode).value();
    const QString userId = MemberText(order, "userCode");
    const QString summariesPath = local_backend::SummariesPath(userId, MemberText(Member(order, "address"), "code"));
    const Json summary = backend.Document(summariesPath).value().at(orderCode.toStdString());

    local_backend::Catalogue left;
    Json& summaries = left.documents[summariesPath] = backend.Document(summariesPath).value();
    Json& history = left.documents[local_backend::UserPath(userId) + "/other/history"] =
        backend.Document(local_backend::UserPath(userId) + "/other/history").value_or(Json::object());
    for (int index = 0; index < count; ++index) {
        const QString code = "OLD" + QString::number(index).rightJustified(6, '0');
        const double dateTime = MemberOr(order, "dateTime", 0.0) - (count - index) * Day;
        Json copy = order;
        copy.update({{"code", code}, {"number", index + 1}, {"dateTime", dateTime}, {"millis", dateTime}});
        left.documents[local_backend::OrderPath(restaurantCode, code)] = copy;
        Json words = complaint;
        words.update({{"orderCode", code}, {"dateTime", dateTime}});
        left.documents[partner + "/complaints/C" + code] = words;
        summaries[code.toStdString()] = summary;
        summaries[code.toStdString()]["dateTime"] = dateTime;
        for (const Json& line : Member(order, "orderItems")) {
            const std::string food = MemberText(Member(line, "food"), "code").toStdString();
            history[food] = MemberOr(history, food, 0) + 1;
        }
    }
    Json user = backend.Document(local_backend::UserPath(userId)).value();
    user["orderCount"] = MemberOr(user, "orderCount", 0) + count;
    left.documents[local_backend::UserPath(userId)] = user;
    return left;
}
