#pragma once

#include "local_backend/catalogue.h"

#include <QSize>
#include <QString>

/// The codes of the small catalogue. Its outline, with every name and price, is in small_catalogue.cpp.
namespace small {

inline const QString Istanbul = "istanbul";
inline const QString Ankara = "ankara";
inline const QString Bursa = "bursa"; ///< Inactive.

inline const QString Kadikoy = "kadikoy";
inline const QString Besiktas = "besiktas";
inline const QString Cankaya = "cankaya";

inline const QString Caferaga = "caferaga"; ///< In Kadıköy, with all four restaurants.
inline const QString Goztepe = "goztepe";   ///< In Kadıköy, with Közbaşı and Fırıncı Nuri.
inline const QString Bebek = "bebek";       ///< In Beşiktaş, with Tencere.
inline const QString Levent = "levent";     ///< In Beşiktaş, with the closed Tatlıcı Kemal alone.
inline const QString Kizilay = "kizilay";   ///< In Çankaya, with Fırıncı Nuri's other branch.

inline const QString Kozbasi = "kozbasiIstanbul0000000000000"; ///< 150₺ to 3000₺; 30 stars for every 100₺.
/// 100₺ to 2000₺; 50 stars for every 50₺. Its last four foods cost 33,40₺, 161,80₺, 16,80₺ and 266,40₺, so that
/// 33,40 + 161,80 + 16,80 adds up to a hair above 212 in floats, and 16,80 + 266,40 + 16,80 to a hair below 300.
inline const QString Nuri = "nuriIstanbul0000000000000000";
inline const QString Tencere = "tencereIstanbul0000000000000"; ///< 120₺ to 2400₺; busy, and gives no stars.
inline const QString Kemal = "kemalIstanbul000000000000000";   ///< Closed.
inline const QString NuriAnkara = "nuriAnkara000000000000000000";

inline const QString AdanaDurum = "kozbasiAdanaDurum";    ///< 185₺, with every kind of option, and comments.
inline const QString Mercimek = "kozbasiMercimekCorbasi"; ///< 70₺.
inline const QString Ayran = "kozbasiYayikAyrani";        ///< 32,50₺.
inline const QString Pide = "nuriKusbasiliPide";          ///< 245₺.
inline const QString Lahmacun = "nuriLahmacun";           ///< 85₺.
inline const QString KuruFasulye = "tencereKuruFasulye";  ///< 150₺.

// The options of the Adana Dürüm.
inline const QString Sogan = "sogan";               ///< Included.
inline const QString Lavas = "lavas";               ///< Included, and not removable.
inline const QString Kasar = "extraKasar";          ///< An extra, 25₺.
inline const QString PatatesAyran = "patatesAyran"; ///< A combo, 65₺.
inline const QString AciSeviyesi = "aciSeviyesi";   ///< A group with one forced choice.
inline const QString Acisiz = "aciSeviyesiAcisiz";  ///< Its first element, free.
inline const QString Acili = "aciSeviyesiAcili";    ///< Its second element, free.
inline const QString Porsiyon = "porsiyon";         ///< A group with at most one choice.
inline const QString BirBucuk = "porsiyonBirBucuk"; ///< 80₺.
inline const QString Yanina = "yanina";             ///< A group with any number of choices.
inline const QString Haydari = "yaninaHaydari";     ///< 35₺.

inline constexpr QSize BannerSize{150, 79};

} // namespace small

/// Quick to make: three cities, four restaurants, two announcements and tiny pictures.
local_backend::Catalogue SmallCatalogue(double nowMillis);

/// Adds "Lokanta 1" to "Lokanta <count>" to Caferağa, each with a banner of its own. Under every tag they rank in
/// that order, after the four restaurants.
void AddGeneratedRestaurants(local_backend::Catalogue& catalogue, int count, double nowMillis,
                             QSize bannerSize = small::BannerSize);

/// The code of "Lokanta <number>".
QString GeneratedRestaurantCode(int number);

/// An address "home" in Caferağa, which every restaurant serves, as the app stores it in the user's document.
codec::Json HomeAddressFields();

/// The restaurant's entry in the list of Caferağa, to be changed before the catalogue is laid in.
codec::Json& Listing(local_backend::Catalogue& catalogue, const QString& restaurantCode);
