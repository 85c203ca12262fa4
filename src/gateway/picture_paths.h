#pragma once

#include <QString>

struct MenuItem;

// Where the file storage keeps its pictures.

QString LogoPath(const QString& restaurantCode);
QString BannerPath(const QString& restaurantCode);
QString FoodPath(const QString& restaurantCode, const MenuItem& menuItem);
QString CustomBannerPath(const QString& fileName);
