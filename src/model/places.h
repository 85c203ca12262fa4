#pragma once

#include "codec/fields.h"

#include <QList>
#include <QString>

struct Neighbourhood {
    QString code;
    QString name;
};

struct District {
    QString code;
    QString name;
    QList<Neighbourhood> neighbourhoods; ///< loaded on demand
};

struct City {
    QString code;
    QString name;
    int number = 0;            ///< its place in the picker, and the name of its picture
    bool isActive = true;      ///< an inactive city is shown but cannot be chosen
    QList<District> districts; ///< not stored: loaded on demand

    static codec::Fields<City> StoredFields();
};
