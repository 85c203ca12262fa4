/*
 * Brings emails and phone numbers into one form and checks their shape, along with the length of
 * passwords. Normalising is a separate step that comes first: IsValidPhone() turns down a number
 * that still has its leading 0.
 */
#include "screens/credentials/validation.h"

#include <QRegularExpression>

namespace {

constexpr int ShortestPassword = 6;
constexpr int PhoneLength = 10;

QString EmailPattern() {
    const QString mailbox = R"((([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,}))";
    const QString octet = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    const QString domain = R"(([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,4})";
    return QString(R"(%1@((%2\.){3}%2|%3))").arg(mailbox, octet, domain);
}

} // namespace

QString NormalEmail(QString email) {
    // İ is replaced first, since toLower() would make it an i followed by a combining dot.
    return email.replace(u'İ', 'i').toLower();
}

QString NormalPhone(const QString& phone) {
    return phone.startsWith('0') ? phone.mid(1) : phone;
}

bool IsValidEmail(const QString& email) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(EmailPattern()),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(email).hasMatch();
}

bool IsValidPassword(const QString& password) {
    return password.size() >= ShortestPassword;
}

bool IsValidPhone(const QString& phone) {
    return phone.startsWith('5') && phone.size() == PhoneLength;
}
