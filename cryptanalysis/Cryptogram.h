#pragma once

#include "LanguageModel.h"
#include "TextScore.h"

#include <QString>

#include <array>
#include <vector>

// How a cryptogram may have been made: a key's order for a square table, or a table without a
// key. order[c] is the column (and row) of the cryptogram's table that the text's column c comes
// from.
struct Layout {
    int width = 0;
    int height = 0;
    bool keyed = false;
    std::array<quint8, 10> order{};

    int blockSize() const { return width * height; }
    // A key in the program's own sense that has this order: the digits «0»… by rank.
    QString key() const;
    // Where in its block of the cryptogram each code unit of a block of the text comes from.
    std::vector<int> sources() const;
};

// A cryptogram as the search reads it: each code unit's letter class in both languages and its
// cost as a padding letter, worked out once.
class Cryptogram {
public:
    explicit Cryptogram(const QString &text);

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    const quint8 *classes(TextLanguage language) const {
        return m_classes[language == TextLanguage::Russian ? 0 : 1].data();
    }
    const std::vector<qint8> &paddingCosts() const { return m_paddingCosts; }

    // The leading whole blocks of a layout that a search reads: about kWindow code units, at
    // least one block.
    qsizetype window(int blockSize) const;

    // The reading of the first `units` code units (whole blocks) of the layout's text; the
    // padding is looked for only when they reach the end. With `words`, the words are read in
    // the first kWindow code units of the text.
    Reading read(const LanguageModel &model, const Layout &layout, qsizetype units,
                 bool words = false) const;

    // The first `units` code units (whole blocks) of the layout's text.
    QString decrypt(const Layout &layout, qsizetype units) const;

    static constexpr qsizetype kWindow = 4096;

private:
    QString m_text;
    std::array<std::vector<quint8>, 2> m_classes;
    std::vector<qint8> m_paddingCosts;
};
