/*
 * Builds the storage paths of pictures: food "F1" of restaurant "R1" gives
 * "Images/Sprites/Foods/R1/F1.jpg", or ".png" where `NeedsPNG` says so. Codes are inserted as they
 * are, without escaping.
 */
#include "gateway/picture_paths.h"

#include "model/menu.h"

QString LogoPath(const QString& restaurantCode) {
    return "Images/Sprites/Restaurants/" + restaurantCode + "/Logo.png";
}

QString BannerPath(const QString& restaurantCode) {
    return "Images/Sprites/Restaurants/" + restaurantCode + "/Banner.png";
}

QString FoodPath(const QString& restaurantCode, const MenuItem& menuItem) {
    return "Images/Sprites/Foods/" + restaurantCode + '/' + menuItem.foodCode + (NeedsPNG(menuItem) ? ".png" : ".jpg");
}

QString CustomBannerPath(const QString& fileName) {
    return "Images/Sprites/Banner/" + fileName;
}
