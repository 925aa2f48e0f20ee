#pragma once

#include <QRandomGenerator>
#include <QString>

// Letters, digits, punctuation, spaces and tabs: the characters of ordinary texts.
inline const QString kOrdinaryUnits =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАЯЁ ABCxyz0123456789.,;:!?-()«»\t ");

// Text of code units drawn from `units`, with CR LF line breaks and characters outside the Basic
// Multilingual Plane among them.
inline QString randomText(QRandomGenerator &random, int length,
                          const QString &units = kOrdinaryUnits) {
    QString text;
    while (text.size() < length) {
        switch (random.bounded(12)) {
        case 0:
            text += QStringLiteral("\r\n");
            break;
        case 1:
            text += QString::fromUcs4(U"\U0001F512");
            break;
        default:
            text += units.at(random.bounded(int(units.size())));
        }
    }
    return text;
}

// A key of distinct characters from digits, Latin and Cyrillic letters and punctuation.
inline QString randomKey(QRandomGenerator &random, int length) {
    static const QString pool = QStringLiteral("0129AZaz№ЁАЯаяё!~");
    QString key;
    while (key.size() < length) {
        const QChar ch = pool.at(random.bounded(int(pool.size())));
        if (!key.contains(ch))
            key += ch;
    }
    return key;
}
