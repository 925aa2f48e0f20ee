#pragma once

#include <QString>

namespace Russian {

// The form of a noun that agrees with the number `n`: `one` after 1, 21, 31…; `few` after 2–4,
// 22–24…; `many` after 0, 5–20, 25–30… and after 11–14 in every hundred.
inline const char *agreeing(qint64 n, const char *one, const char *few, const char *many) {
    const qint64 lastTwo = n % 100;
    const qint64 last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    return last >= 2 && last <= 4 ? few : many;
}

// `n` and the noun that agrees with it: "3 знака".
inline QString counted(qint64 n, const char *one, const char *few, const char *many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(agreeing(n, one, few, many));
}

// `n` characters, as the messages count a text's or a key's code units: "5 знаков".
inline QString characters(qint64 n) {
    return counted(n, "знак", "знака", "знаков");
}

} // namespace Russian
