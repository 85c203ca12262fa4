#pragma once

#include "model/address.h"
#include "support/small_catalogue.h"

#include <QList>

/// "Ev", in Caferağa, under the code "home1".
Address HomeAddress();
/// "İş", in Bebek, under the code "work1".
Address WorkAddress();

/// A registered user. By default one who can order at once.
struct Customer {
    QString email = "ayse@example.com";
    QString password = "gizli123";
    QString phone = "5321234567";            ///< verified; empty for none
    QString inviterCode = small::Kozbasi;    ///< a restaurant in İstanbul; empty for none
    QList<Address> addresses{HomeAddress()}; ///< the first is the active one
    bool hasSeenAnnouncements = true;
    bool hasSeenRewardsInfo = true;
};
