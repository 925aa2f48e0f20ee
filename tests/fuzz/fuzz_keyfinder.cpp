// The key finder on any text: it answers with candidates whose decryption is the cryptogram's
// code units in another order, or with a reason, and never crashes.
#include "Check.h"

#include "cipher/Table.h"
#include "cryptanalysis/KeyFinder.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1 || size > 400)
        return 0;
    KeyFinder::Options options;
    options.keyLength = data[0] % (Table::kMaxSide + 1);
    options.keep = data[0] % 7 + 1;
    options.threads = 1;
    const QString cryptogram =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const KeyFinder::Result result = KeyFinder::find(cryptogram, options);
    if (result.problem != KeyFinder::Problem::None)
        return 0;
    QString sorted = cryptogram;
    std::sort(sorted.begin(), sorted.end());
    for (const KeyFinder::Candidate &candidate : result.candidates) {
        QString text = candidate.text;
        std::sort(text.begin(), text.end());
        CHECK(text == sorted);
        CHECK(candidate.padding >= 0 && candidate.padding <= candidate.text.size());
    }
    return 0;
}
