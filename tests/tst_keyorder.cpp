#include "cipher/KeyOrder.h"

#include <QTest>

class KeyOrderTest : public QObject {
    Q_OBJECT

private slots:
    void sortsByCodeUnit_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one") << "ж"
                             << "ж";
        QTest::newRow("descending") << "zyx"
                                    << "xyz";
        QTest::newRow("repeat side by side") << "bab"
                                             << "abb";
        QTest::newRow("digits, Latin, Ё, Cyrillic, ё") << "ёяАЁzZ9a0"
                                                       << "09ZazЁАяё";
        QTest::newRow("numero sign last") << "№ая"
                                          << "ая№";
    }
    void sortsByCodeUnit() {
        QFETCH(QString, key);
        QFETCH(QString, sorted);
        const QString copy = key;
        QCOMPARE(sortedKey(key), sorted);
        QCOMPARE(key, copy);
    }

    void orderAndRank_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVector<int>>("order");
        QTest::addColumn<QVector<int>>("rank");
        // First the largest, then the smallest, third smallest, second smallest.
        QTest::newRow("four distinct")
            << "dacb" << QVector<int>{2, 4, 3, 1} << QVector<int>{4, 1, 3, 2};
        // First and third equal and greater than the second.
        QTest::newRow("repeat") << "bab" << QVector<int>{2, 1, 1} << QVector<int>{2, 1, 2};
        QTest::newRow("ascending: fixed points")
            << "АБВГ" << QVector<int>{1, 2, 3, 4} << QVector<int>{1, 2, 3, 4};
        QTest::newRow("empty") << "" << QVector<int>{} << QVector<int>{};
    }
    void orderAndRank() {
        QFETCH(QString, key);
        QFETCH(QVector<int>, order);
        QFETCH(QVector<int>, rank);
        QCOMPARE(keyOrder(key), order);
        QCOMPARE(keyRank(key), rank);
    }

    void orderAndRankAreInverseForDistinctKeys() {
        const QString key = QStringLiteral("КлючZq7");
        const QVector<int> d = keyOrder(key);
        const QVector<int> b = keyRank(key);
        for (int i = 1; i <= key.size(); ++i) {
            QCOMPARE(b[d[i - 1] - 1], i);
            QCOMPARE(d[b[i - 1] - 1], i);
        }
    }
};

QTEST_APPLESS_MAIN(KeyOrderTest)
#include "tst_keyorder.moc"
