#pragma once

#include <QList>
#include <QString>

struct Restaurant;

inline const QString DefaultTag = "Tümü";
inline const QString RewardsSpentTag = "Müdavimlerin Tercihi";
inline const QString TasteScoreTag = "Lezzet Ustaları";
inline const QString PortionScoreTag = "Bolkepçe";
inline const QString DateTimeTag = "Yeni Eklenen";
inline const QString OriginTag = "Çiçeği Burnunda";

/// The inviting restaurant first, then the highest key of the tag. Ties keep their order; an unknown tag changes
/// nothing.
void RankByTag(QList<Restaurant>& restaurants, const QString& tag, const QString& inviterCode);
