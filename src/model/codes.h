#pragma once

#include <QList>
#include <QString>

#include <algorithm>

/// The first record with this code, or null. The pointer is good until the list changes.
template <class Records>
auto* FindByCode(Records& records, const QString& code) {
    const auto found = std::ranges::find(records, code, &Records::value_type::code);
    return found == records.end() ? nullptr : &*found;
}

/// The records that the codes name, in the codes' order. A code that names nothing is skipped.
template <class Record>
QList<Record> ResolveCodes(const QList<Record>& records, const QStringList& codes) {
    QList<Record> resolved;
    for (const QString& code : codes) {
        if (const Record* record = FindByCode(records, code))
            resolved << *record;
    }
    return resolved;
}

template <class Record>
QStringList CodesOf(const QList<Record>& records) {
    QStringList codes;
    for (const Record& record : records)
        codes << record.code;
    return codes;
}

/// Five random letters and digits: the code of an address, a basket line or a result slot.
QString NewShortCode();
/// Ten random letters and digits: the code of a comment or a complaint.
QString NewLongCode();
/// Nine random capitals and digits: the code of a basket, and so of its order.
QString NewOrderCode();
