// The questions a learner answers before the steps of a run in practice: which steps ask, and the
// cells that answer right.
#include "cipher/CellStore.h"
#include "cipher/KeyOrder.h"
#include "cipher/Misconception.h"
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

// A question as a test names it: col3 or row2 by its place, F, W, R or S with the asked cell.
QString label(const Question &question, const Step &step) {
    if (question.kind == Question::LineMoved)
        return QStringLiteral("%1%2")
            .arg(QLatin1String(question.line == Line::Columns ? "col" : "row"))
            .arg(question.place);
    return QStringLiteral("%1(%2,%3)")
        .arg(QLatin1Char("FWRS"[question.kind]))
        .arg(step.column)
        .arg(step.row);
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

    // A wrong choice is explained by the mistake that leads to it, in a sentence that names what
    // was chosen; a choice that no mistake explains is named all the same.
    void explainsAWrongChoice_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QPoint>("chosen");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("names");
        const auto add = [](const char *name, bool encrypt, const char *key, const char *asked,
                            QPoint chosen, Misconception::Kind kind, const char *names) {
            QTest::newRow(name) << encrypt << QString::fromUtf8(key) << QString::fromUtf8(asked)
                                << chosen << int(kind) << QString::fromUtf8(names);
        };
        using M = Misconception;
        add("written order", true, "ёжаб", "col1", {0, 2}, M::WrittenOrder, "«ё»");
        add("written order, later place", true, "бва", "col2", {1, 0}, M::WrittenOrder, "«в»");
        add("sorted order, decrypting", false, "бва", "row1", {1, 0}, M::WrittenOrder, "«а»");
        add("«ё» after «я»", true, "ёжаб", "col3", {2, 1}, M::Alphabet, "«ё»");
        add("capitals first", true, "вБа", "col1", {2, 0}, M::Alphabet, "заглавные");
        add("latin first", true, "яbа", "col1", {2, 0}, M::Alphabet, "латинские");
        add("digits first", true, "ж1а", "col1", {2, 0}, M::Alphabet, "цифры");
        add("inverse move", true, "бва", "col1", {1, 2}, M::InverseMove, "«б»");
        add("inverse move, decrypting", false, "бва", "row1", {0, 2}, M::InverseMove, "«а»");
        add("read by rows", true, "", "R(0,1)", {1, 0}, M::ByRows, "справа");
        add("rows' pass forgotten", true, "бва", "R(0,1)", {0, 2}, M::RowsForgotten, "строке 2");
        add("written by rows", false, "", "W(0,1)", {1, 0}, M::WrittenByRows, "справа");
        add("a key cell for a letter", true, "бва", "R(0,1)", {3, 0}, M::NotACandidate, "ключа");
        add("a letter already read", true, "", "R(0,1)", {0, 0}, M::NotACandidate, "прочитана");
        add("a cell already written", false, "", "W(0,1)", {0, 0}, M::NotACandidate, "уже есть");
        add("the key's own line", true, "бва", "col1", {3, 1}, M::NotACandidate, "ключ");
        add("a line already placed", true, "бва", "col2", {0, 1}, M::NotACandidate, "месте 1");
        add("no known mistake, a line", true, "ёжаб", "col1", {1, 0}, M::None,
            "столбец под «ж»: «ж» — 3-й");
        add("no known mistake, a letter", true, "", "R(0,1)", {2, 2}, M::None,
            "строка 3, столбец 3");
    }
    void explainsAWrongChoice() {
        QFETCH(bool, encrypt);
        QFETCH(QString, key);
        QFETCH(QString, asked);
        QFETCH(QPoint, chosen);
        QFETCH(int, kind);
        QFETCH(QString, names);
        const int side = key.isEmpty() ? 3 : int(key.size());
        Padding padding(1);
        const Script script(encrypt ? Command::Encrypt : Command::Decrypt,
                            QStringLiteral("abcdefghijklmnop").left(side * side), side, side, key,
                            padding, Passes::Swapping);
        CellStore grid(side + 1, side + 1);
        for (const Step &step : script.steps(0)) {
            const std::optional<Question> question = Question::before(script, step);
            if (question && label(*question, step) == asked) {
                QVERIFY(!question->isRight(chosen));
                const Misconception found =
                    Misconception::explain(script, step, *question, grid, chosen);
                QVERIFY2(found.sentence.contains(names), qPrintable(found.sentence));
                QCOMPARE(int(found.kind), kind);
                return;
            }
            for (const CellChange &change : step.changes)
                if (CellStore::contains(change.column, change.row))
                    grid.setCell(change.column, change.row, change.after);
        }
        QFAIL("not asked");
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
