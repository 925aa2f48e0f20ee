// Breaking a cryptogram by hand: the contact scores of neighbouring columns, their best
// neighbours, the moves of an arrangement, its key, the test that its rows read as the language,
// and the side a cryptogram is broken on.
#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "cryptanalysis/Arrangement.h"
#include "cryptanalysis/Contacts.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// Texts written for these tests.
const QString kRussian = QStringLiteral(
    "Когда ключ потерян, криптограмму можно прочитать и без него. Её записывают в таблицу по "
    "столбцам и двигают столбцы, пока строки не начнут читаться как обычный текст. Соседние "
    "столбцы узнают по парам букв: у верного соседа пары частые, у чужого редкие. Так учили "
    "взламывать перестановку задолго до машин, и ученик может проделать это сам, не спеша, "
    "ход за ходом, пока весь текст не встанет на место.");
const QString kEnglish = QStringLiteral(
    "When the key is lost the cryptogram can still be read. It is written into its table column "
    "by column and the columns are moved until the rows read as ordinary language. Neighbours "
    "are told by the pairs of letters they make: a true neighbour makes common pairs, a false "
    "one rare pairs. Learners broke transpositions this way long before machines, one move "
    "after another, until the whole text stood in place.");

QString encrypt(const QString &text, int side, const QString &key) {
    Padding padding(5);
    return Script(Command::Encrypt, text, side, side, key, padding).result();
}

QString decrypt(const QString &cryptogram, int side, const QString &key) {
    Padding none(0);
    return Script(Command::Decrypt, cryptogram, side, side, key, none).result();
}

// A key of the digits below `side` in an order of the seed's: the key finder's way of writing
// the order, digit c being the rank of the key's c-th character.
QString digitKey(int side, quint32 seed) {
    QString key;
    for (int digit = 0; digit < side; ++digit)
        key += QChar(u'0' + digit);
    QRandomGenerator random(seed);
    do
        std::shuffle(key.begin(), key.end(), random);
    while (std::is_sorted(key.begin(), key.end()));
    return key;
}

QVector<int> orderOf(const QString &key) {
    QVector<int> order;
    for (const QChar digit : key)
        order.append(digit.unicode() - u'0');
    return order;
}

// English statistics worked by hand: every letter costs 1 bit alone and 4 after any other,
// except «h» after «t» and «e» after «h» (1 bit) and «n» after «a» (2 bits).
LanguageModel handModel() {
    const TextLanguage english = TextLanguage::English;
    const int n = Letters::classCount(english);
    LanguageModel::Tables tables;
    tables.unigram.fill(char(16), n);
    tables.bigram.fill(char(64), n * n);
    tables.trigram.fill(char(64), n * n * n);
    tables.quadgram.fill(char(64), n * n * n * n);
    const auto at = [&](char16_t a, char16_t b) {
        return Letters::classOf(english, a) * n + Letters::classOf(english, b);
    };
    tables.bigram[at(u't', u'h')] = char(16);
    tables.bigram[at(u'h', u'e')] = char(16);
    tables.bigram[at(u'a', u'n')] = char(32);
    return LanguageModel(english, tables);
}

} // namespace

class ContactsTest : public QObject {
    Q_OBJECT

private slots:
    // The table's columns, as the cryptogram is written into it, are «tah», «hne» and «edy»:
    // rows t h e, a n d, h e y. Column 0 before column 1 makes th, an and he: 2 + 3 + 2 bits.
    void scoresWorkedByHand_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bits");
        QTest::newRow("tah before hne") << 0 << 1 << -7;
        QTest::newRow("hne before edy: he, nd, ey") << 1 << 2 << -12;
        QTest::newRow("edy before tah: et, da, yh") << 2 << 0 << -15;
        QTest::newRow("tah before edy: te, ad, hy") << 0 << 2 << -15;
        QTest::newRow("hne before tah: ht, na, eh") << 1 << 0 << -15;
        QTest::newRow("edy before hne: eh, dn, ye") << 2 << 1 << -15;
    }
    void scoresWorkedByHand() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, bits);
        const LanguageModel model = handModel();
        // Two blocks: the second holds the same table, and its rows count as well.
        const Contacts contacts(model, QStringLiteral("tahhneedytahhneedy"), 3);
        QCOMPARE(contacts.score(left, right), qint64(2 * bits * LanguageModel::kUnitsPerBit));
        QCOMPARE(Contacts::bits(contacts.score(left, right)), 2 * bits);
    }

    void bestNeighboursAndTotal() {
        const LanguageModel model = handModel();
        const Contacts contacts(model, QStringLiteral("tahhneedy"), 3);
        QCOMPARE(contacts.bestRight(0), 1);
        QCOMPARE(contacts.bestLeft(1), 0);
        QCOMPARE(contacts.bestRight(1), 2);
        QCOMPARE(contacts.bestLeft(2), 1);
        QCOMPARE(Contacts::bits(contacts.total({0, 1, 2})), -19);
        QCOMPARE(Contacts::bits(contacts.total({2, 0, 1})), -22);
    }

    // The letters tell the language whatever their order, and the padding letters of a last
    // block do not outweigh a short English text.
    void languageOfTheLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextLanguage>("language");
        QTest::newRow("Russian") << kRussian << TextLanguage::Russian;
        QTest::newRow("English") << kEnglish << TextLanguage::English;
        QTest::newRow("English, a last block of padding")
            << QStringLiteral("HELLOWORLDTHISISASECRETMSG") << TextLanguage::English;
    }
    void languageOfTheLetters() {
        QFETCH(QString, text);
        QFETCH(TextLanguage, language);
        QCOMPARE(Contacts::language(encrypt(text, 5, QStringLiteral("31420")), 25), language);
    }

    // A column moves to its new place and the others close up; every letter of every block
    // stays, each cell showing the cryptogram table's column and row that stand at its place.
    void movesKeepEveryLetter_data() {
        QTest::addColumn<QVector<int>>("moves"); // pairs of from, to
        QTest::addColumn<QVector<int>>("order");
        QTest::newRow("none") << QVector<int>{} << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("first to fourth") << QVector<int>{0, 3} << QVector<int>{1, 2, 3, 0, 4};
        QTest::newRow("last to first") << QVector<int>{4, 0} << QVector<int>{4, 0, 1, 2, 3};
        QTest::newRow("there and back") << QVector<int>{1, 3, 3, 1} << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("several") << QVector<int>{0, 4, 0, 2, 3, 1} << QVector<int>{2, 4, 3, 1, 0};
    }
    void movesKeepEveryLetter() {
        QFETCH(QVector<int>, moves);
        QFETCH(QVector<int>, order);
        const QString cryptogram = encrypt(kRussian.left(60), 5, QStringLiteral("24031"));
        Arrangement arrangement(cryptogram, 5);
        for (qsizetype i = 0; i + 1 < moves.size(); i += 2)
            arrangement.move(moves[i], moves[i + 1]);
        QCOMPARE(arrangement.order(), order);
        QCOMPARE(arrangement.blockCount(), 3);
        QString letters;
        for (int block = 0; block < arrangement.blockCount(); ++block) {
            for (int column = 0; column < 5; ++column) {
                for (int row = 0; row < 5; ++row) {
                    const QString cell = arrangement.cell(block, column, row);
                    QCOMPARE(cell, cryptogram.mid(block * 25 + order[column] * 5 + order[row], 1));
                    letters += cell;
                }
            }
        }
        QString expected = cryptogram;
        std::sort(expected.begin(), expected.end());
        std::sort(letters.begin(), letters.end());
        QCOMPARE(letters, expected);
    }

    // As the cryptogram was laid first, column by column: the table the decryption's first pass
    // leaves, and past the cryptogram's end nothing.
    void laidColumnByColumn() {
        const Arrangement arrangement(QStringLiteral("abcdefghijklm"), 3);
        QCOMPARE(arrangement.cell(0, 0, 1), QStringLiteral("b"));
        QCOMPARE(arrangement.cell(0, 1, 0), QStringLiteral("d"));
        QCOMPARE(arrangement.cell(1, 0, 0), QStringLiteral("j"));
        QCOMPARE(arrangement.cell(1, 1, 1), QString());
        QCOMPARE(arrangement.blockCount(), 2);
    }

    // On every side, the key's order reads as the language, its key decrypts the cryptogram,
    // and no other arrangement claims to: shuffles, one column out of place, two exchanged.
    void solvedOnlyInTheKeysOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        for (int side = 2; side <= 10; ++side) {
            QTest::addRow("Russian, side %d", side) << kRussian << side;
            QTest::addRow("English, side %d", side) << kEnglish << side;
        }
    }
    void solvedOnlyInTheKeysOrder() {
        QFETCH(QString, text);
        QFETCH(int, side);
        const QString key = digitKey(side, quint32(side));
        const QString cryptogram = encrypt(text, side, key);
        const LanguageModel &model =
            LanguageModel::builtIn(Contacts::language(cryptogram, side * side));
        const QString plain = decrypt(cryptogram, side, key);

        Arrangement arrangement(cryptogram, side);
        arrangement.setOrder(orderOf(key));
        QVERIFY(arrangement.readsAsLanguage(model));
        QCOMPARE(arrangement.key(), key);
        QCOMPARE(decrypt(cryptogram, side, arrangement.key()), plain);

        QVector<QVector<int>> wrong;
        QRandomGenerator random(quint32(side) * 11);
        for (int shuffle = 0; shuffle < 20; ++shuffle) {
            QVector<int> order = orderOf(key);
            std::shuffle(order.begin(), order.end(), random);
            wrong.append(order);
        }
        wrong.append(QVector<int>(side));
        std::iota(wrong.back().begin(), wrong.back().end(), 0);
        for (int from = 0; from < side; ++from) {
            for (int to = 0; to < side; ++to) {
                QVector<int> moved = orderOf(key);
                moved.remove(from);
                moved.insert(to, orderOf(key)[from]);
                wrong.append(moved);
                QVector<int> exchanged = orderOf(key);
                std::swap(exchanged[from], exchanged[to]);
                wrong.append(exchanged);
            }
        }
        for (const QVector<int> &order : wrong) {
            arrangement.setOrder(order);
            if (decrypt(cryptogram, side, arrangement.key()) == plain)
                continue; // the same text: columns alike
            QVERIFY2(!arrangement.readsAsLanguage(model), qPrintable(arrangement.key()));
        }
    }

    void sides_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("guess");
        QTest::addColumn<int>("side");
        QTest::newRow("one square: 25") << 25 << 0 << 5;
        QTest::newRow("the guess of two: 16") << 16 << 2 << 2;
        QTest::newRow("the largest without a guess: 16") << 16 << 0 << 4;
        QTest::newRow("a guess that does not divide") << 36 << 4 << 6;
        QTest::newRow("none divides: the largest that fits") << 51 << 0 << 7;
        QTest::newRow("too short") << 3 << 0 << 0;
    }
    void sides() {
        QFETCH(int, length);
        QFETCH(int, guess);
        QFETCH(int, side);
        QCOMPARE(Arrangement::defaultSide(length, guess), side);
    }
};

QTEST_GUILESS_MAIN(ContactsTest)
#include "tst_contacts.moc"
