#pragma once

#include "model/text.h"

#include <QCollator>
#include <QList>

#include <algorithm>
#include <functional>

// Every order is stable: records with equal keys stay as they stood.

template <class Record>
void SortNewestFirst(QList<Record>& records) {
    std::ranges::stable_sort(records, std::greater{}, &Record::dateTime);
}

template <class Record>
void SortByName(QList<Record>& records, const QLocale& culture) {
    const QCollator collator = CollatorOf(culture);
    std::ranges::stable_sort(records, std::cref(collator), &Record::name);
}
