// The questions a learner answers before the steps of a run in practice: which steps ask, and the
// cells that answer right.
#include "cipher/CellStore.h"
#include "cipher/KeyOrder.h"
#include "cipher/Padding.h"
#include "cipher/Question.h"
#include "cipher/Script.h"

#include <QTest>

namespace {

// Every question of a run, in order: F, W, R and S with the cell of a first letter written, a
// letter written, a letter read and a first letter read (marked ! unless that one cell alone
// answers); col and row with the place a line goes to, the line that answers and the number of
// its cells.
QString transcript(const Script &script) {
    QStringList asked;
    for (int block = 0; block < script.blockCount(); ++block) {
        for (const Step &step : script.steps(block)) {
            const std::optional<Question> question = Question::before(script, step);
            if (!question)
                continue;
            const QPoint first = question->answer.value(0);
            switch (question->kind) {
            case Question::FirstLetterWritten:
            case Question::LetterWritten:
            case Question::LetterRead:
            case Question::FirstLetterRead:
                asked << QStringLiteral("%1(%2,%3)%4")
                             .arg(QLatin1Char("FWRS"[question->kind]))
                             .arg(first.x())
                             .arg(first.y())
                             .arg(question->answer.size() == 1 ? QString() : QStringLiteral("!"));
                break;
            case Question::LineMoved:
                const bool columns = question->line == Line::Columns;
                asked << QStringLiteral("%1%2=%3/%4")
                             .arg(QLatin1String(columns ? "col" : "row"))
                             .arg(question->place)
                             .arg(columns ? first.x() : first.y())
                             .arg(question->answer.size());
                break;
            }
        }
    }
    return asked.join(QLatin1Char(' '));
}

} // namespace

class QuestionTest : public QObject {
    Q_OBJECT

private slots:
    // An encryption asks where its block's first letter goes, which line goes to each place but
    // the last of a pass, and each letter read but the last; a decryption asks where each letter
    // but the last is written and where its reading starts. A 1 × 1 table and a key already in
    // order ask less.
    void asksBeforeTheStepsThatCanBeWorkedOut_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("asked");
        QTest::newRow("encryption, wider than high") << true << "abcdef" << 3 << 2 << ""
                                                     << "F(0,0) R(0,0) R(0,1) R(1,0) R(1,1) R(2,0)";
        QTest::newRow("encryption, higher than wide")
            << true << "abcdef" << 2 << 3 << ""
            << "F(0,0) R(0,0) R(0,1) R(0,2) R(1,0) R(1,1)";
        QTest::newRow("keyed encryption")
            << true << "abcdefghi" << 3 << 3 << "cab"
            << "F(0,0) col1=1/4 col2=2/4 row1=1/4 row2=2/4 R(0,0) R(0,1) R(0,2) R(1,0) R(1,1) "
               "R(1,2) R(2,0) R(2,1)";
        QTest::newRow("keyed decryption")
            << false << "abcdefghi" << 3 << 3 << "cab"
            << "W(0,0) W(0,1) W(0,2) W(1,0) W(1,1) W(1,2) W(2,0) W(2,1) row1=2/4 row2=2/4 "
               "col1=2/4 col2=2/4 S(0,0)";
        QTest::newRow("decryption, wider than high") << false << "abcdef" << 3 << 2 << ""
                                                     << "W(0,0) W(0,1) W(1,0) W(1,1) W(2,0) S(0,0)";
        QTest::newRow("key in order: no line moves") << true << "abcd" << 2 << 2 << "ab"
                                                     << "F(0,0) R(0,0) R(0,1) R(1,0)";
        QTest::newRow("two blocks ask again") << true << "abc" << 2 << 1 << ""
                                              << "F(0,0) R(0,0) F(0,0) R(0,0)";
        QTest::newRow("1 × 1 with a key: one answer each time") << true << "ab" << 1 << 1 << "ж"
                                                                << "";
        QTest::newRow("1 × 1 decryption") << false << "ab" << 1 << 1 << ""
                                          << "";
    }
    void asksBeforeTheStepsThatCanBeWorkedOut() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(QString, asked);
        Padding padding(1);
        const Script script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key,
                            padding, Passes::Swapping);
        QCOMPARE(transcript(script), asked);
    }

    // A copying pass may show a line twice and hide the one a place calls for: no line question.
    void asksNoLineWhenCopying() {
        Padding padding(1);
        const Script script(Command::Encrypt, QStringLiteral("abcdefghi"), 3, 3,
                            QStringLiteral("cab"), padding);
        QCOMPARE(transcript(script), QStringLiteral("F(0,0) R(0,0) R(0,1) R(0,2) R(1,0) R(1,1) "
                                                    "R(1,2) R(2,0) R(2,1)"));
    }

    // Whatever the grid shows when a line question waits answers it: the key cell of the line
    // that answers holds the key character the place calls for, and the key cells of the lines
    // not yet placed hold those that the places still to come call for. The exchanges read out
    // what the copies do.
    void answerIsOnTheGrid_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("key");
        for (const bool encrypt : {true, false}) {
            for (int side = 2; side <= 10; ++side) {
                const char *command = encrypt ? "encryption" : "decryption";
                const QString distinct = QStringLiteral("яключевойд").left(side);
                QTest::addRow("%s, %d, %s", command, side, qPrintable(distinct))
                    << encrypt << distinct;
                // Capitals, «ё», Latin letters and digits, in the order of their codes.
                const QString mixed = QStringLiteral("яЁa1ёЯbкZ0").left(side);
                QTest::addRow("%s, %d, %s", command, side, qPrintable(mixed)) << encrypt << mixed;
            }
        }
    }
    void answerIsOnTheGrid() {
        QFETCH(bool, encrypt);
        QFETCH(QString, key);
        const int side = int(key.size());
        Padding padding(1);
        const Script script(encrypt ? Command::Encrypt : Command::Decrypt,
                            QStringLiteral("ПРИВЕТМИРДРУЗЬЯ!").repeated(7).left(side * side), side,
                            side, key, padding, Passes::Swapping);
        const QVector<Step> steps = script.steps(0);
        const auto readOut = [](const QVector<Step> &steps) {
            QString out;
            for (const Step &step : steps)
                out += step.output;
            return out;
        };
        const Script copying(script.command(), script.text(), side, side, key, padding);
        QCOMPARE(readOut(steps), readOut(copying.steps(0)));
        CellStore grid(side + 1, side + 1);
        int questions = 0;
        for (const Step &step : steps) {
            const std::optional<Question> question = Question::before(script, step);
            if (question && question->kind == Question::LineMoved) {
                ++questions;
                const bool columns = question->line == Line::Columns;
                const auto keyCell = [&](int line) {
                    return columns ? grid.cell(line, side) : grid.cell(side, line);
                };
                const QPoint answer = question->answer.value(0);
                QCOMPARE(keyCell(columns ? answer.x() : answer.y()), step.character);
                const QString order = encrypt ? sortedKey(key) : key;
                QStringList still;
                QStringList shown;
                for (int line = question->place - 1; line < side; ++line) {
                    still << order.mid(line, 1);
                    shown << keyCell(line);
                }
                still.sort();
                shown.sort();
                QCOMPARE(shown, still);
            }
            for (const CellChange &change : step.changes)
                if (CellStore::contains(change.column, change.row))
                    grid.setCell(change.column, change.row, change.after);
        }
        QVERIFY(questions > 0);
    }

    void asksInOneSentence_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<QString>("text");
        QTest::newRow("first letter") << int(Question::FirstLetterWritten) << true
                                      << "Куда будет записана первая буква блока?";
        QTest::newRow("letter of a cryptogram")
            << int(Question::LetterWritten) << true
            << "Куда будет записана следующая буква криптограммы?";
        QTest::newRow("letter read")
            << int(Question::LetterRead) << true << "Какая буква будет прочитана следующей?";
        QTest::newRow("first letter read") << int(Question::FirstLetterRead) << true
                                           << "Какая буква блока будет прочитана первой?";
        QTest::newRow("column") << int(Question::LineMoved) << true
                                << "Какой столбец встанет на место 3?";
        QTest::newRow("row") << int(Question::LineMoved) << false
                             << "Какая строка встанет на место 3?";
    }
    void asksInOneSentence() {
        QFETCH(int, kind);
        QFETCH(bool, columns);
        QFETCH(QString, text);
        Question question;
        question.kind = Question::Kind(kind);
        question.line = columns ? Line::Columns : Line::Rows;
        question.place = 3;
        QCOMPARE(question.text(), text);
    }
};

QTEST_APPLESS_MAIN(QuestionTest)
#include "tst_question.moc"
