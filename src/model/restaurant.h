#pragma once

#include "codec/fields.h"
#include "engine/scene/color.h"
#include "model/menu.h"

#include <QList>
#include <QString>
#include <QStringList>

struct User;

/// Money is in lira. Times, `now` included, are milliseconds since 1970 (UTC).
struct Restaurant {
    QString code;
    QString name;
    QString landline;
    int logoVersion = 0;
    int bannerVersion = 0;
    QString color = "000000FF";
    int rewardsGiven = 0;
    int rewardsSpent = 0;
    int inviteeCount = 0;
    int clientCount = 0;
    int ratingCount = 0;
    float tasteScore = 0;
    float portionScore = 0;
    double dateTime = 0;
    double origin = 0;
    QStringList tags;
    QStringList opensAt; ///< "HH:mm" for each weekday, Monday first, like the next two
    QStringList closesAt;
    QList<bool> onOffDays;
    bool isOpen = true;
    bool isBusy = false;
    bool isActive = true;
    bool permission = true;
    float averageOrder = 0;
    bool usesReward = false;
    float rewardCoefficient = 0;
    float rewardPayment = 0; ///< stars for each reward step
    bool noMenuGap = false;
    QList<MenuItem> menuItems;
    QList<Food> foods;
    QList<Ingredient> ingredients;
    QList<Combo> combos;
    QList<CustomGroup> customGroups;

    QStringList search; ///< not stored: see `BuildSearch`

    /// By the device's time zone. Malformed hours mean closed.
    bool isOpen_Real(double now) const;
    bool isInConsideration(double now, const User& user) const;
    /// The user's stars here.
    int reward(const User& user) const;
    float minimumOrder() const;
    float maximumOrder() const;
    /// The reward step. Without one of the restaurant's own, it is a price that no order may reach.
    float rewardCoefficient_Real() const;
    engine::Color color_Adjusted() const;
    engine::Color color_Full() const;

    /// Fills `search` with the words of the name and of the tags.
    void BuildSearch();
    /// Takes the detail and the menu, and keeps what came with the neighbourhood's list.
    void Fill(const Restaurant& restaurant);
    /// Drops the menu, and the limits and rewards that came with it.
    void Clear();

    static codec::Fields<Restaurant> StoredFields();

private:
    void _TakeMenu(const Restaurant& restaurant);
};
