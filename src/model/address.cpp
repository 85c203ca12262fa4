/*
 * Holds one address of a user and tells how far it has been filled in: `Update` changes the place
 * below the city, `Fill` the texts, and `isFull` asks for more than `isComplete`. The address
 * keeps its code through both changes, and is known by it.
 */
#include "model/address.h"

#include "model/codes.h"
#include "model/user.h"

Address::Address(QString cityCode, QString cityName, QString districtCode, QString districtName,
                 QString neighbourhoodCode, QString neighbourhoodName)
    : code(NewShortCode()), cityCode(std::move(cityCode)), cityName(std::move(cityName)),
      districtCode(std::move(districtCode)), districtName(std::move(districtName)),
      neighbourhoodCode(std::move(neighbourhoodCode)), neighbourhoodName(std::move(neighbourhoodName)) {}

// Only the codes count here; the names of the places may be empty.
bool Address::isComplete() const {
    return isActive && !cityCode.isEmpty() && !districtCode.isEmpty() && !neighbourhoodCode.isEmpty();
}

bool Address::isFull() const {
    return isComplete() && !name.isEmpty() && !details.isEmpty();
}

// Compares codes, not pointers, so a copy of the active address counts too.
bool Address::isActiveAddress(const User& user) const {
    const Address* active = user.activeAddress();
    return active && active->code == code;
}

void Address::Update(QString newDistrictCode, QString newDistrictName, QString newNeighbourhoodCode,
                     QString newNeighbourhoodName) {
    districtCode = std::move(newDistrictCode);
    districtName = std::move(newDistrictName);
    neighbourhoodCode = std::move(newNeighbourhoodCode);
    neighbourhoodName = std::move(newNeighbourhoodName);
}

void Address::Fill(QString newName, QString newDetails) {
    name = std::move(newName);
    details = std::move(newDetails);
}
