#include "bench/crowded_catalogue.h"

#include "gateway/picture_paths.h"
#include "local_backend/demo/pictures.h"
#include "local_backend/paths.h"
#include "support/small_catalogue.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int MenuEntries = 150;
// Together they make a banner of about 200 kB.
constexpr int GrainOpacity = 40;
constexpr int JpegQuality = 85;

QImage Grain() {
    QRandomGenerator random(1);
    QImage grain(local_backend::FullBannerSize, QImage::Format_ARGB32);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, (random.generate() & RGB_MASK) | qRgba(0, 0, 0, GrainOpacity));
    return grain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// A smooth gradient would be far lighter than a photograph, and quicker to decode.
QByteArray Grained(const QByteArray& picture, const QImage& grain) {
    QImage image = QImage::fromData(picture);
    QPainter(&image).drawImage(0, 0, grain);
    QBuffer buffer;
    image.save(&buffer, "JPEG", JpegQuality);
    return buffer.data();
}

void Lengthen(codec::Json& menuItems) {
    for (std::size_t first = 0; menuItems.size() < MenuEntries; ++first) {
        codec::Json again = menuItems[first];
        again["index"] = menuItems.size();
        again["code"] = QString("entry%1").arg(menuItems.size());
        menuItems.push_back(std::move(again));
    }
}

} // namespace

void Crowd(local_backend::Catalogue& catalogue, int count, double nowMillis) {
    const QString listPath = "neighbourhoods/" + small::Caferaga;
    catalogue.documents[listPath] = {{small::Kozbasi.toStdString(), Listing(catalogue, small::Kozbasi)}};
    AddGeneratedRestaurants(catalogue, count - 1, nowMillis, local_backend::FullBannerSize);

    const QImage grain = Grain();
    for (const auto& listed : catalogue.documents[listPath].items()) {
        QByteArray& banner = catalogue.files.at(BannerPath(QString::fromStdString(listed.key())));
        banner = Grained(banner, grain);
    }
    Lengthen(catalogue.documents.at(local_backend::RestaurantPath(small::Istanbul, small::Kozbasi)).at("menuItems"));
}
