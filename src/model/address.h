#pragma once

#include "codec/fields.h"

#include <QString>

struct User;

struct Address {
    Address() = default;
    /// A new address, with a fresh code and no name or details yet.
    Address(QString cityCode, QString cityName, QString districtCode, QString districtName, QString neighbourhoodCode,
            QString neighbourhoodName);

    QString code;
    QString name; ///< the user's label for it
    QString cityCode;
    QString cityName;
    QString districtCode;
    QString districtName;
    QString neighbourhoodCode;
    QString neighbourhoodName;
    QString details; ///< street, building and door, as typed
    bool isActive = true;

    /// Restaurants can be loaded for it.
    bool isComplete() const;
    /// Orders can be sent to it.
    bool isFull() const;
    bool isActiveAddress(const User& user) const;

    void Update(QString newDistrictCode, QString newDistrictName, QString newNeighbourhoodCode,
                QString newNeighbourhoodName);
    void Fill(QString newName, QString newDetails);

    static codec::Fields<Address> StoredFields();
};
