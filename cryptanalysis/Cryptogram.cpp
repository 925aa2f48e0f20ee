#include "Cryptogram.h"

#include <algorithm>

QString Layout::key() const {
    QString key;
    if (keyed)
        for (int c = 0; c < width; ++c)
            key += QChar(u'0' + order[size_t(c)]);
    return key;
}

std::vector<int> Layout::sources() const {
    // The cryptogram's block is the table read by columns: the cell in column x and row y is
    // its code unit x·height + y. The text's cell (c, r) comes from the cryptogram's cell
    // (order[c], order[r]) with a key, and from the same cell without one.
    std::vector<int> sources(static_cast<size_t>(blockSize()));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int x = keyed ? order[size_t(c)] : c;
            const int y = keyed ? order[size_t(r)] : r;
            sources[size_t(r * width + c)] = x * height + y;
        }
    }
    return sources;
}

Cryptogram::Cryptogram(const QString &text) : m_text(text) {
    for (const TextLanguage language : {TextLanguage::Russian, TextLanguage::English}) {
        std::vector<quint8> &classes = m_classes[language == TextLanguage::Russian ? 0 : 1];
        classes.reserve(size_t(text.size()));
        for (const QChar unit : text)
            classes.push_back(Letters::classOf(language, unit.unicode()));
    }
    m_paddingCosts.reserve(size_t(text.size()));
    for (const QChar unit : text)
        m_paddingCosts.push_back(qint8(TextScore::paddingCost(unit.unicode())));
}

qsizetype Cryptogram::window(int blockSize) const {
    const qsizetype blocks = std::max<qsizetype>(1, kWindow / blockSize);
    return std::min(size(), blocks * blockSize);
}

Reading Cryptogram::read(const LanguageModel &model, const Layout &layout, qsizetype units,
                         bool words) const {
    const std::vector<int> sources = layout.sources();
    const int blockSize = layout.blockSize();
    const quint8 *classes = this->classes(model.language());
    const qsizetype kept = words ? std::min(units, kWindow) : 0;
    std::vector<quint16> costs;
    std::vector<quint8> text;
    costs.reserve(size_t(kept));
    text.reserve(size_t(kept));
    ReadingCounter counter(model, units, units == size() ? blockSize - 1 : 0, &costs, kept);
    for (qsizetype start = 0; start < units; start += blockSize) {
        for (const int source : sources) {
            const qsizetype at = start + source;
            counter.add(classes[at], m_paddingCosts[size_t(at)]);
            if (qsizetype(text.size()) < kept)
                text.push_back(classes[at]);
        }
    }
    Reading reading = counter.finish();
    if (words)
        reading.saving = TextScore::wordSaving(model, text.data(), costs.data(),
                                               std::min(kept, reading.length - reading.padding));
    return reading;
}

QString Cryptogram::decrypt(const Layout &layout, qsizetype units) const {
    const std::vector<int> sources = layout.sources();
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype start = 0; start < units; start += layout.blockSize())
        for (const int source : sources)
            *out++ = m_text.at(start + source);
    return text;
}
