#include "LanguageModel.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

// A static library's resources are registered by hand, and from outside any namespace.
static void registerTables() {
    Q_INIT_RESOURCE(ngrams);
}

namespace {

constexpr quint32 kMagic = 0x54564e47; // "TVNG"
constexpr quint8 kVersion = 2;

LanguageModel load(TextLanguage language) {
    static const bool registered = [] {
        registerTables();
        return true;
    }();
    Q_UNUSED(registered)
    QFile file(language == TextLanguage::Russian ? QStringLiteral(":/ngrams/russian.bin")
                                                 : QStringLiteral(":/ngrams/english.bin"));
    std::optional<LanguageModel> model;
    if (file.open(QIODevice::ReadOnly))
        model = LanguageModel::fromBytes(language, file.readAll());
    if (!model)
        qFatal("The library's letter statistics are missing or damaged");
    return *model;
}

} // namespace

LanguageModel::LanguageModel(TextLanguage language, Tables tables)
    : LanguageModel(language, tables,
                    Lexicon::parse(tables.words, Letters::foreignClass(language)).value()) {}

LanguageModel::LanguageModel(TextLanguage language, Tables tables, Lexicon lexicon)
    : m_language(language), m_classes(Letters::classCount(language)), m_tables(std::move(tables)),
      m_lexicon(std::move(lexicon)) {}

const LanguageModel &LanguageModel::builtIn(TextLanguage language) {
    if (language == TextLanguage::Russian) {
        static const LanguageModel russian = load(TextLanguage::Russian);
        return russian;
    }
    static const LanguageModel english = load(TextLanguage::English);
    return english;
}

QByteArray LanguageModel::toBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << quint8(m_classes) << m_tables.textBits << m_tables.shuffledBits;
    for (const QByteArray *table :
         {&m_tables.unigram, &m_tables.bigram, &m_tables.trigram, &m_tables.quadgram})
        out.writeRawData(table->constData(), int(table->size()));
    out << m_tables.words;
    return bytes;
}

std::optional<LanguageModel> LanguageModel::fromBytes(TextLanguage language,
                                                      const QByteArray &bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint8 version = 0;
    quint8 classes = 0;
    Tables tables;
    in >> magic >> version >> classes >> tables.textBits >> tables.shuffledBits;
    const int count = Letters::classCount(language);
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion ||
        classes != count)
        return std::nullopt;
    int size = 1;
    for (QByteArray *table : {&tables.unigram, &tables.bigram, &tables.trigram, &tables.quadgram}) {
        size *= count;
        table->resize(size);
        if (in.readRawData(table->data(), size) != size)
            return std::nullopt;
    }
    in >> tables.words;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    std::optional<Lexicon> lexicon = Lexicon::parse(tables.words, Letters::foreignClass(language));
    if (!lexicon)
        return std::nullopt;
    return LanguageModel(language, std::move(tables), std::move(*lexicon));
}
