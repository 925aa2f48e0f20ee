// Finding a cryptogram's key without it: the letter statistics, the search over key orders and
// tables, its refusals, its progress and its cancellation.
#include "RandomText.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "cryptanalysis/KeyFinder.h"
#include "cryptanalysis/TextScore.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Texts written for these tests, none of them from the texts the statistics were made from.
const QString kRussian = QStringLiteral(
    "Шифратор показывает, как текст записывается в таблицу по строкам, как столбцы и строки "
    "переставляются по порядку символов ключа и как криптограмма читается по столбцам. Если "
    "ключ потерян, программа пробует все порядки ключа и выбирает тот, при котором текст больше "
    "всего похож на обычную речь, а не на случайный набор букв.");
const QString kEnglish = QStringLiteral(
    "The program writes a text into a table row by row, puts the columns and rows into the "
    "order of the key and reads the cryptogram out column by column. When the key is lost, it "
    "tries every order of every length and keeps the one whose text reads most like ordinary "
    "language rather than a random heap of letters.");

QString encrypt(const QString &text, int width, int height, const QString &key, quint32 seed) {
    Padding padding(seed);
    return Script(Command::Encrypt, text, width, height, key, padding).result();
}

QString decrypt(const QString &cryptogram, int width, int height, const QString &key) {
    Padding none(0);
    return Script(Command::Decrypt, cryptogram, width, height, key, none).result();
}

// The first `length` code units of the text without its spaces: what a search must give back.
QString clean(const QString &text, int length) {
    return QString(text).remove(QLatin1Char(' ')).left(length);
}

// Enough of the text, from its start, for `blocks` blocks of the size, the last one short.
QString passage(const QString &text, int blockSize, int blocks) {
    const int units = (blocks - 1) * blockSize + 1 + blockSize / 2;
    QString out;
    for (int i = 0, kept = 0; kept < units; ++i) {
        out += text.at(i);
        kept += text.at(i) != QLatin1Char(' ');
    }
    return out;
}

const LanguageModel &model(TextLanguage language) {
    return LanguageModel::builtIn(language);
}

} // namespace

class KeyFinderTest : public QObject {
    Q_OBJECT

private slots:
    // A sentence reads better than any of its shuffles and reversed, and better in its own
    // language than in the other, whose letters it does not use.
    void scoreRanksTextAboveItsPermutations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextLanguage>("language");
        QTest::newRow("Russian") << clean(kRussian, 120) << TextLanguage::Russian;
        QTest::newRow("English") << clean(kEnglish, 120) << TextLanguage::English;
    }
    void scoreRanksTextAboveItsPermutations() {
        QFETCH(QString, text);
        QFETCH(TextLanguage, language);
        const Reading reading = TextScore::read(model(language), text);
        QVERIFY(reading.readsWell(model(language)));
        QRandomGenerator random(7);
        for (int shuffle = 0; shuffle < 20; ++shuffle) {
            QString shuffled = text;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            const Reading noise = TextScore::read(model(language), shuffled);
            QVERIFY2(noise.score() < reading.score(), qPrintable(shuffled));
            QVERIFY(!noise.readsWell(model(language)));
        }
        QString reversed = text;
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(TextScore::read(model(language), reversed).score() < reading.score());
        const TextLanguage other =
            language == TextLanguage::Russian ? TextLanguage::English : TextLanguage::Russian;
        QVERIFY(TextScore::read(model(other), text).score() < reading.score() - 1);
    }

    // Padding letters at the end are read as noise as far as the last block allows, and never
    // further than the letters from «а» to «ш» go.
    void paddingReadAsNoise_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxPadding");
        QTest::addColumn<int>("padding");
        const QString sentence = clean(kRussian, 60) + QStringLiteral(".");
        QTest::newRow("Russian") << sentence + QStringLiteral("гшкпдцжбтчхсру") << 20 << 14;
        QTest::newRow("English") << clean(kEnglish, 60) + QStringLiteral("жтдкшпацэ") << 20 << 0;
        QTest::newRow("English, padding last")
            << clean(kEnglish, 60) + QStringLiteral("жтдкшпац") << 20 << 8;
        QTest::newRow("no more than the block")
            << sentence + QStringLiteral("гшкпдцжбтч") << 6 << 6;
        QTest::newRow("none without a last block")
            << sentence + QStringLiteral("гшкпдцжбтч") << 0 << 0;
    }
    void paddingReadAsNoise() {
        QFETCH(QString, text);
        QFETCH(int, maxPadding);
        QFETCH(int, padding);
        const TextLanguage language = text.at(0).script() == QChar::Script_Latin
                                          ? TextLanguage::English
                                          : TextLanguage::Russian;
        QCOMPARE(TextScore::read(model(language), text, maxPadding).padding, padding);
    }

    // The tables round-trip through their bytes, and damaged bytes are no table.
    void modelBytes() {
        const LanguageModel &russian = model(TextLanguage::Russian);
        const QByteArray bytes = russian.toBytes();
        const std::optional<LanguageModel> back =
            LanguageModel::fromBytes(TextLanguage::Russian, bytes);
        QVERIFY(back);
        QCOMPARE(back->toBytes(), bytes);
        QVERIFY(!LanguageModel::fromBytes(TextLanguage::Russian, bytes.chopped(1)));
        QVERIFY(!LanguageModel::fromBytes(TextLanguage::Russian, bytes + '\0'));
        QVERIFY(!LanguageModel::fromBytes(TextLanguage::English, bytes));
    }

    // A key of every length is found for a cryptogram of two blocks and more, its text comes
    // back, and the key found decrypts the cryptogram by the program's own decryption.
    void findsKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextLanguage>("language");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("blocks");
        for (int length = 1; length <= 10; ++length) {
            const bool russian = length % 2 == 0;
            const int blocks = length == 1 ? 40 : length <= 3 ? 6 : 2;
            QTest::addRow("%s, key of %d", russian ? "Russian" : "English", length)
                << passage(russian ? kRussian : kEnglish, length * length, blocks)
                << (russian ? TextLanguage::Russian : TextLanguage::English) << length << blocks;
        }
    }
    void findsKeys() {
        QFETCH(QString, text);
        QFETCH(TextLanguage, language);
        QFETCH(int, length);
        QFETCH(int, blocks);
        QRandomGenerator random(static_cast<quint32>(length));
        const QString key = randomKey(random, length);
        const QString cryptogram = encrypt(text, length, length, key, random.generate());
        QCOMPARE(cryptogram.size(), blocks * length * length);

        const KeyFinder::Result result = KeyFinder::find(cryptogram, KeyFinder::Options());
        QCOMPARE(result.problem, KeyFinder::Problem::None);
        QVERIFY(!result.cancelled);
        QCOMPARE(result.verdict, KeyFinder::Verdict::OneStandsOut);
        QVERIFY(!result.candidates.isEmpty());
        const KeyFinder::Candidate &best = result.candidates.front();
        const QString plain = QString(text).remove(QLatin1Char(' '));
        QCOMPARE(best.text.left(plain.size()), plain);
        QCOMPARE(best.language, language);
        QCOMPARE(best.key.size(), length);
        QCOMPARE(best.width, length);
        QCOMPARE(decrypt(cryptogram, length, length, best.key), best.text);
    }

    // One block alone, the case a student is given: passages of the texts above that the finder
    // of one letter after two got wrong, found right and standing out. (For keys of 7 and 10 no
    // passage of these texts was found that it got wrong.)
    void findsKeysOfOneBlock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start"); // in the text without its spaces
        QTest::addColumn<QString>("key");
        QTest::newRow("Russian, key of 4") << kRussian << 140 << "9705";
        QTest::newRow("Russian, key of 5") << kRussian << 135 << "48593";
        QTest::newRow("English, key of 5") << kEnglish << 224 << "61952";
        QTest::newRow("Russian, key of 6") << kRussian << 131 << "867153";
        QTest::newRow("Russian, key of 8") << kRussian << 136 << "46107532";
        QTest::newRow("Russian, key of 9") << kRussian << 129 << "974081236";
    }
    void findsKeysOfOneBlock() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, key);
        const int side = int(key.size());
        const QString block = QString(text).remove(QLatin1Char(' ')).mid(start, side * side);
        const QString cryptogram = encrypt(block, side, side, key, 1);
        QCOMPARE(cryptogram.size(), block.size());
        const KeyFinder::Result result = KeyFinder::find(cryptogram, KeyFinder::Options());
        QVERIFY(!result.candidates.isEmpty());
        QCOMPARE(result.candidates.front().text, block);
        QCOMPARE(result.verdict, KeyFinder::Verdict::OneStandsOut);
    }

    // A fixed key length is searched alone, and the number of candidates asked for is given.
    void fixedLengthAndKeep() {
        const QString text = passage(kRussian, 81, 2);
        const QString cryptogram = encrypt(text, 9, 9, QStringLiteral("криптоЁж9"), 3);
        KeyFinder::Options options;
        options.keyLength = 9;
        options.keep = 3;
        options.language = KeyFinder::LanguageChoice::Russian;
        const KeyFinder::Result result = KeyFinder::find(cryptogram, options);
        QCOMPARE(result.candidates.size(), 3);
        for (const KeyFinder::Candidate &candidate : result.candidates) {
            QCOMPARE(candidate.key.size(), 9);
            QCOMPARE(candidate.language, TextLanguage::Russian);
        }
        QCOMPARE(result.candidates.front().text.left(40), clean(kRussian, 40));
    }

    // A cryptogram of a table without a key gives its width and height and no key.
    void findsTables_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("3 × 7, Russian") << passage(kRussian, 21, 3) << 3 << 7;
        QTest::newRow("10 × 2, English") << passage(kEnglish, 20, 4) << 10 << 2;
        QTest::newRow("6 × 9, Russian") << passage(kRussian, 54, 2) << 6 << 9;
    }
    void findsTables() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        const QString cryptogram = encrypt(text, width, height, QString(), 11);
        const KeyFinder::Result result = KeyFinder::find(cryptogram, KeyFinder::Options());
        QVERIFY(!result.candidates.isEmpty());
        const KeyFinder::Candidate &best = result.candidates.front();
        QVERIFY(best.key.isEmpty());
        QCOMPARE(best.width, width);
        QCOMPARE(best.height, height);
        QCOMPARE(decrypt(cryptogram, width, height, QString()), best.text);
        QCOMPARE(result.verdict, KeyFinder::Verdict::OneStandsOut);
    }

    // Noise has no reading that stands out.
    void noiseStandsOutNowhere() {
        QRandomGenerator random(5);
        const QString cryptogram = randomText(random, 400).left(400);
        const KeyFinder::Result result = KeyFinder::find(cryptogram, KeyFinder::Options());
        QVERIFY(!result.candidates.isEmpty());
        QCOMPARE(result.verdict, KeyFinder::Verdict::NoneStandsOut);
    }

    void refusals_data() {
        QTest::addColumn<QString>("cryptogram");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("keep");
        QTest::addColumn<KeyFinder::Problem>("problem");
        const QString hundred = clean(kRussian, 100);
        QTest::newRow("empty") << QString() << 0 << 5 << KeyFinder::Problem::EmptyCryptogram;
        QTest::newRow("key length 11")
            << hundred << 11 << 5 << KeyFinder::Problem::KeyLengthOutOfRange;
        QTest::newRow("key length -1")
            << hundred << -1 << 5 << KeyFinder::Problem::KeyLengthOutOfRange;
        QTest::newRow("9 × 9 does not divide 100")
            << hundred << 9 << 5 << KeyFinder::Problem::KeyLengthDoesNotFit;
        QTest::newRow("3 × 3 does not divide 100")
            << hundred << 3 << 5 << KeyFinder::Problem::KeyLengthDoesNotFit;
        QTest::newRow("no candidates") << hundred << 0 << 0 << KeyFinder::Problem::KeepOutOfRange;
        QTest::newRow("101 candidates")
            << hundred << 0 << 101 << KeyFinder::Problem::KeepOutOfRange;
    }
    void refusals() {
        QFETCH(QString, cryptogram);
        QFETCH(int, keyLength);
        QFETCH(int, keep);
        QFETCH(KeyFinder::Problem, problem);
        KeyFinder::Options options;
        options.keyLength = keyLength;
        options.keep = keep;
        QCOMPARE(KeyFinder::check(cryptogram, options), problem);
        int reports = 0;
        const KeyFinder::Result result =
            KeyFinder::find(cryptogram, options, [&](const KeyFinder::Progress &) { ++reports; });
        QCOMPARE(result.problem, problem);
        QVERIFY(result.candidates.isEmpty());
        QCOMPARE(reports, 0);
    }

    // The first report, from the walk through the orders of ten, tells what is being tried; a
    // cancel set then stops the walk with no report after it and no candidates, and a cancel set
    // before a search starts stops it at once.
    void progressAndCancel() {
        const QString cryptogram =
            encrypt(passage(kEnglish, 100, 2), 10, 10, QStringLiteral("0918273645"), 1);
        KeyFinder::Options options;
        options.keyLength = 10;
        std::atomic<bool> cancel{false};
        QVector<KeyFinder::Progress> reports;
        QElapsedTimer sinceCancel;
        const KeyFinder::Result result = KeyFinder::find(
            cryptogram, options,
            [&](const KeyFinder::Progress &progress) {
                reports.append(progress);
                cancel = true;
                sinceCancel.start();
            },
            &cancel);
        QVERIFY(result.cancelled);
        QVERIFY(result.candidates.isEmpty());
        QCOMPARE(reports.size(), 1);
        QVERIFY(sinceCancel.elapsed() < 1000);
        const KeyFinder::Progress &first = reports.front();
        QCOMPARE(first.keyLength, 10);
        QCOMPARE(first.total, 2 * 3628800);
        QVERIFY(first.checked > 0 && first.checked < first.total);
        QVERIFY(first.best.width > 0);
        QCOMPARE(first.best.text.size(), first.best.width * first.best.height);

        const KeyFinder::Result before = KeyFinder::find(cryptogram, options, {}, &cancel);
        QVERIFY(before.cancelled);
        QVERIFY(before.candidates.isEmpty());
    }
};

QTEST_APPLESS_MAIN(KeyFinderTest)
#include "tst_keyfinder.moc"
