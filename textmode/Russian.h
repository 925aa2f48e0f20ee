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

} // namespace Russian
