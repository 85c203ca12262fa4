#include "gateway/document_forms.h"

#include "model/sorting.h"

#include <algorithm>

std::optional<int> CountOf(const codec::Json& value) {
    if (value.is_string()) {
        bool isNumber = false;
        const int count = value.get<QString>().toInt(&isNumber);
        return isNumber ? std::optional(count) : std::nullopt;
    }
    const auto count = codec::FromJson<int>(value);
    return count && value == *count ? count : std::nullopt;
}

std::optional<QList<Rewards>> RewardsOf(const codec::Json& map) {
    QList<Rewards> rewards;
    for (const auto& entry : map.items()) {
        const auto count = CountOf(entry.value());
        if (!count)
            return std::nullopt;
        rewards << Rewards{QString::fromStdString(entry.key()), *count};
    }
    return rewards;
}

void SortByCount(QList<Rewards>& rewards) {
    std::ranges::stable_sort(rewards, {}, &Rewards::count);
}

std::optional<QList<Order>> SummariesOf(const codec::Json& data, const QString& addressCode) {
    auto orders = RecordsOf<Order>(data);
    if (!orders)
        return std::nullopt;
    for (Order& order : *orders) {
        order.address = {};
        order.address.code = addressCode;
        order.isMini = true;
    }
    SortNewestFirst(*orders);
    return orders;
}
