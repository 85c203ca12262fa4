#include "model/user.h"

#include "model/codes.h"

#include <algorithm>

const Address* User::activeAddress() const {
    return FindByCode(addresses, activeAddressCode);
}

QList<Rewards> User::rewards() const {
    const Address* address = activeAddress();
    return address ? allRewards.value(address->cityCode) : QList<Rewards>();
}

bool User::hasAddress() const {
    return std::ranges::any_of(addresses, &Address::isComplete);
}

const Order* User::currentOrder() const {
    const auto order = std::ranges::find_if(orders, &Order::isCurrent);
    return order == orders.end() ? nullptr : &*order;
}

void User::AddAddress(Address address) {
    addresses.removeIf([](const Address& old) { return !old.isFull(); });
    activeAddressCode = address.code;
    addresses << std::move(address);
}

void User::SetScore(float taste, float portion) {
    const auto count = static_cast<float>(ratingCount);
    tasteScore = (taste + tasteScore * count) / (count + 1);
    portionScore = (portion + portionScore * count) / (count + 1);
    ++ratingCount;
}

codec::Json User::UserToDictionary() const {
    return codec::Pick(codec::ToJson(*this), {"activeAddressCode", "addresses", "orderCount", "ratingCount",
                                              "tasteScore", "portionScore", "rewardsSpent", "lastSeenNotification"});
}
