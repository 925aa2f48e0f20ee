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
constexpr quint8 kVersion = 1;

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
    : m_language(language), m_classes(Letters::classCount(language)), m_tables(std::move(tables)) {}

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
    for (const QByteArray *table : {&m_tables.unigram, &m_tables.bigram, &m_tables.trigram})
        out.writeRawData(table->constData(), int(table->size()));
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
    for (auto [table, size] :
         {std::pair{&tables.unigram, count}, std::pair{&tables.bigram, count * count},
          std::pair{&tables.trigram, count * count * count}}) {
        table->resize(size);
        if (in.readRawData(table->data(), size) != size)
            return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    return LanguageModel(language, std::move(tables));
}
