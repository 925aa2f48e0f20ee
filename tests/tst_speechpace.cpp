// When a screen reader is told the narration's sentences: each at once at a pace it can follow,
// sparingly in a rush, never losing a message, a block's start or the last sentence.
#include "speech/SpeechPace.h"

#include <QTest>

namespace {

using Kind = SpeechPace::Kind;

struct Told {
    qint64 at;
    QString sentence;
};

// Sentences named by their kind and number ("S3", "B1", "M2"), each arriving at its time; what
// is held back is released as soon as it is due, as the window's timer does.
QVector<Told> play(const QVector<qint64> &times, const QString &kinds) {
    SpeechPace pace;
    QVector<Told> told;
    const auto hear = [&told](qint64 at, const QList<QString> &sentences) {
        for (const QString &sentence : sentences)
            told.append({at, sentence});
    };
    const auto releaseUntil = [&](qint64 until) {
        for (qint64 due = pace.due(); due >= 0 && due <= until; due = pace.due())
            hear(due, pace.release(due));
    };
    for (int i = 0; i < times.size(); ++i) {
        releaseUntil(times[i]);
        const QChar letter = kinds[i];
        const Kind kind = letter == 'B'   ? Kind::BlockStart
                          : letter == 'M' ? Kind::Message
                                          : Kind::Step;
        hear(times[i], pace.arrive(times[i], letter + QString::number(i), kind));
    }
    releaseUntil(std::numeric_limits<qint64>::max());
    return told;
}

QStringList sentences(const QVector<Told> &told) {
    QStringList names;
    for (const Told &one : told)
        names << one.sentence;
    return names;
}

// `count` sentences `gap` ms apart; a block starts every `block` of them.
QString kindsOf(int count, int block) {
    QString kinds;
    for (int i = 0; i < count; ++i)
        kinds += i % block == 0 ? 'B' : 'S';
    return kinds;
}

QVector<qint64> timesOf(int count, int gap) {
    QVector<qint64> times;
    for (int i = 0; i < count; ++i)
        times << qint64(i) * gap;
    return times;
}

} // namespace

class SpeechPaceTest : public QObject {
    Q_OBJECT

private slots:
    // At the slowest run's pace, with a block's start and its first step at the same moment, and
    // between a run's steps, every sentence is told as it comes.
    void everySentenceAtOnceWhenSlow_data() {
        QTest::addColumn<QVector<qint64>>("times");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("slowest run") << timesOf(12, 240) << kindsOf(12, 6);
        QTest::newRow("block start with its first step")
            << QVector<qint64>{0, 0, 240, 480, 720, 720, 720, 960, 1200, 1440}
            << QStringLiteral("BSSSSBSSSS");
        QTest::newRow("messages") << QVector<qint64>{0, 300, 2000, 2100} << QStringLiteral("MMMM");
    }
    void everySentenceAtOnceWhenSlow() {
        QFETCH(QVector<qint64>, times);
        QFETCH(QString, kinds);
        const QVector<Told> told = play(times, kinds);
        QCOMPARE(told.size(), times.size());
        for (int i = 0; i < told.size(); ++i)
            QCOMPARE(told[i].at, times[i]);
    }

    // In a rush a sentence a second at most once the rush is seen, every block's start kept when
    // blocks last longer than that, and the run's last sentence always told.
    void rushIsThinned_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("block");
        QTest::newRow("fastest 10 × 10 run") << 260 << 4 << 1000;
        QTest::newRow("fast run of blocks") << 600 << 4 << 300;
        QTest::newRow("step keys held down") << 100 << 33 << 1000;
    }
    void rushIsThinned() {
        QFETCH(int, count);
        QFETCH(int, gap);
        QFETCH(int, block);
        const QString kinds = kindsOf(count, block);
        const QVector<Told> told = play(timesOf(count, gap), kinds);
        const QStringList heard = sentences(told);
        QVERIFY(told.size() < SpeechPace::kBurst + count * gap / SpeechPace::kSpacing + 3);
        QCOMPARE(heard.last(), kinds.back() + QString::number(count - 1));
        for (int i = 0; i < count; i += block)
            QVERIFY2(heard.contains(QStringLiteral("B%1").arg(i)), qPrintable(heard.join(' ')));
        for (int i = SpeechPace::kBurst; i < told.size(); ++i)
            QVERIFY(told[i].at - told[i - 1].at >= SpeechPace::kSpacing);
        QVERIFY(std::is_sorted(told.begin(), told.end(),
                               [](const Told &a, const Told &b) { return a.at < b.at; }));
    }

    // A message in a rush, a question or a save's result, is told in its turn, never dropped.
    void messagesSurviveARush() {
        QString kinds = kindsOf(200, 1000);
        kinds[50] = 'M';
        kinds[51] = 'M';
        const QStringList heard = sentences(play(timesOf(200, 4), kinds));
        QVERIFY(heard.indexOf("M50") >= 0);
        QCOMPARE(heard.indexOf("M51"), heard.indexOf("M50") + 1);
        QCOMPARE(heard.last(), QStringLiteral("S199"));
    }
};

QTEST_APPLESS_MAIN(SpeechPaceTest)
#include "tst_speechpace.moc"
