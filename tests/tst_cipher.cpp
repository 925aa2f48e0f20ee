// The cipher as plain code, with no window: results, the steps of a run, and the filler letters.
#include "CipherCases.h"
#include "CipherOracle.h"
#include "RandomText.h"

#include "cipher/CellStore.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/RunCheck.h"
#include "cipher/Script.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

Script makeScript(Command command, const QString &text, int width, int height, const QString &key,
                  quint32 seed = 0) {
    Padding padding(seed);
    return Script(command, text, width, height, key, padding);
}

// Everything the steps read out, block by block.
QString readOut(const Script &script) {
    QString out;
    for (int block = 0; block < script.blockCount(); ++block)
        for (const Step &step : script.steps(block))
            out += step.output;
    return out;
}

} // namespace

class CipherTest : public QObject {
    Q_OBJECT

private slots:
    void results_data() { cipherCases({Command::Encrypt, Command::Decrypt}); }
    void results() {
        QFETCH(Command, command);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(QString, result);
        const Script script = makeScript(command, text, width, height, key);
        QCOMPARE(script.result(), result);
        QCOMPARE(readOut(script), result);
    }

    // The steps of a keyed block, in order, with their pauses, where they point and what they
    // write beside and below the table.
    void keyedBlockSteps() {
        const Script script =
            makeScript(Command::Encrypt, QStringLiteral("ABCDEFGHI"), 3, 3, QStringLiteral("cab"));
        QCOMPARE(script.blockCount(), 1);
        QCOMPARE(script.gridColumns(), 4);
        QStringList kinds;
        QVector<int> pauses;
        QStringList lines;
        QStringList keyCells;
        for (const Step &step : script.steps(0)) {
            kinds << QString::number(step.kind);
            if (step.units > 0)
                pauses << step.units;
            if (step.kind == Step::LineHighlighted)
                lines << QStringLiteral("%1 %2 from %3 under %4")
                             .arg(step.line == Line::Rows ? "rows" : "cols")
                             .arg(step.line == Line::Rows ? step.row : step.column)
                             .arg(step.from)
                             .arg(step.character);
            if (step.kind == Step::KeyCellsWritten)
                for (const CellChange &change : step.changes)
                    keyCells << QStringLiteral("%1,%2=%3")
                                    .arg(change.column)
                                    .arg(change.row)
                                    .arg(change.after);
        }
        QVector<int> expected(9, Units::kCell);
        for (int move = 0; move < 6; ++move)
            expected << Units::kHighlight << Units::kMove;
        expected << QVector<int>(9, Units::kCell);
        QCOMPARE(pauses, expected);
        QCOMPARE(kinds.first(), QString::number(Step::BlockStarted));
        QCOMPARE(kinds.last(), QString::number(Step::BlockFinished));
        QCOMPARE(kinds.count(QString::number(Step::KeyCellsWritten)), 3);
        QCOMPARE(lines, (QStringList{"cols 0 from 1 under a", "cols 1 from 2 under b",
                                     "cols 2 from 0 under c", "rows 0 from 1 under a",
                                     "rows 1 from 2 under b", "rows 2 from 0 under c"}));
        QCOMPARE(keyCells, (QStringList{"3,0=c", "0,3=c", "3,1=a", "1,3=a", "3,2=b", "2,3=b"}));
    }

    // A key in ascending order moves nothing; without a key there are no key cells.
    void stepsWithoutMoves_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("keyCellSteps");
        QTest::newRow("ascending key") << "АБВГ" << 4;
        QTest::newRow("no key") << "" << 0;
    }
    void stepsWithoutMoves() {
        QFETCH(QString, key);
        QFETCH(int, keyCellSteps);
        const Script script =
            makeScript(Command::Encrypt, QStringLiteral("ПРИВЕТМИРДРУЗЬЯ!"), 4, 4, key);
        int moves = 0, keyCells = 0;
        for (const Step &step : script.steps(0)) {
            moves += step.kind == Step::LineHighlighted || step.kind == Step::LineMoved;
            keyCells += step.kind == Step::KeyCellsWritten;
        }
        QCOMPARE(moves, 0);
        QCOMPARE(keyCells, keyCellSteps);
        QCOMPARE(script.result(),
                 makeScript(Command::Encrypt, QStringLiteral("ПРИВЕТМИРДРУЗЬЯ!"), 4, 4, QString())
                     .result());
    }

    // Only the last block is filled up, from the alphabet's first 26 letters, the same letters
    // for the same seed, and its steps say which letters are filler.
    void lastBlockIsPadded() {
        const Script script =
            makeScript(Command::Encrypt, QStringLiteral("ABCDEFGHIJ"), 2, 2, QString(), 7);
        QCOMPARE(script.blockCount(), 3);
        QCOMPARE(script.blockText(1), QStringLiteral("EFGH"));
        const QString last = script.blockText(2);
        QCOMPARE(last.left(2), QStringLiteral("IJ"));
        const QString allowed = Padding::alphabet().left(26);
        QVERIFY(allowed.contains(last.at(2)) && allowed.contains(last.at(3)));
        QCOMPARE(
            makeScript(Command::Encrypt, QStringLiteral("ABCDEFGHIJ"), 2, 2, QString(), 7).result(),
            script.result());
        Padding padding(7);
        QCOMPARE(script.result(),
                 closedFormEncryption(QStringLiteral("ABCDEFGHIJ"), 2, QString(), padding));
        QStringList filler;
        for (const Step &step : script.steps(2))
            if (step.kind == Step::CellWritten && step.padding)
                filler << step.character;
        QCOMPARE(filler, (QStringList{last.mid(2, 1), last.mid(3, 1)}));
        QCOMPARE(makeScript(Command::Encrypt, QStringLiteral("   "), 3, 3, QString()).blockCount(),
                 0);
    }

    void requestsThatCannotRun_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const int encrypt = int(Command::Encrypt);
        const int decrypt = int(Command::Decrypt);
        QTest::newRow("fine") << encrypt << "a" << 10 << 1 << "z" << int(RunProblem::None) << ""
                              << "";
        QTest::newRow("empty") << decrypt << "" << 3 << 3 << "" << int(RunProblem::EmptyText) << ""
                               << "";
        QTest::newRow("spaces to encrypt")
            << encrypt << "   " << 3 << 3 << "" << int(RunProblem::OnlySpaces) << ""
            << "";
        QTest::newRow("spaces to decrypt")
            << decrypt << "   " << 3 << 3 << "" << int(RunProblem::None) << ""
            << "";
        QTest::newRow("empty before a bad side")
            << encrypt << "" << 0 << 3 << "" << int(RunProblem::EmptyText) << ""
            << "";
        QTest::newRow("width 0") << encrypt << "a" << 0 << 3 << ""
                                 << int(RunProblem::SideOutOfRange) << ""
                                 << "";
        QTest::newRow("height 11")
            << encrypt << "a" << 3 << 11 << "" << int(RunProblem::SideOutOfRange) << ""
            << "";
        QTest::newRow("key longer than the height")
            << encrypt << "a" << 4 << 2 << "abc" << int(RunProblem::KeyLongerThanSide) << ""
            << "";
        QTest::newRow("repeat") << encrypt << "a" << 4 << 4 << "aba"
                                << int(RunProblem::RepeatedKeyCharacter) << "a"
                                << "a";
        QTest::newRow("two emoji share a half")
            << decrypt << "a" << 4 << 4 << QStringLiteral("😀😁")
            << int(RunProblem::RepeatedKeyCharacter) << QStringLiteral("😀") << QStringLiteral("😁");
        QTest::newRow("other case is no repeat")
            << encrypt << "a" << 2 << 2 << "aA" << int(RunProblem::None) << ""
            << "";
    }
    void requestsThatCannotRun() {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(int, problem);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const RunProblem found = RunCheck::run(Command(command), text, width, height, key);
        QCOMPARE(int(found.kind), problem);
        QCOMPARE(found.first, first);
        QCOMPARE(found.second, second);
    }

    // Over many seeded cases of every size: what the steps read out is the plain cipher's result;
    // every change starts from what the cell holds, so the steps can be taken back; each block
    // leaves its table empty; and the decryption gives the text back.
    void stepsAgreeWithThePlainCipher_data() {
        QTest::addColumn<quint32>("sample");
        for (quint32 sample = 1; sample <= 400; ++sample)
            QTest::addRow("sample %u", sample) << sample;
    }
    void stepsAgreeWithThePlainCipher() {
        QFETCH(quint32, sample);
        QRandomGenerator random(20261215 + sample);
        {
            const int width = random.bounded(1, 11);
            const int height = random.bounded(1, 11);
            const QString key = randomKey(random, random.bounded(std::min(width, height) + 1));
            const QString text = randomText(random, random.bounded(1, 3 * width * height + 2));
            const quint32 seed = random.generate();
            const Script encryption = makeScript(Command::Encrypt, text, width, height, key, seed);
            const QString cryptogram = encryption.result();
            // A cryptogram cut short gives empty cells past its end.
            const QString shortened = cryptogram.left(cryptogram.size() - random.bounded(width));
            const Script decryption = makeScript(Command::Decrypt, shortened, width, height, key);
            for (const Script *script : {&encryption, &decryption}) {
                QCOMPARE(readOut(*script), script->result());
                for (int block = 0; block < script->blockCount(); ++block) {
                    CellStore cells(script->gridColumns(), script->gridRows());
                    for (const Step &step : script->steps(block)) {
                        for (const CellChange &change : step.changes) {
                            QCOMPARE(cells.cell(change.column, change.row), change.before);
                            cells.setCell(change.column, change.row, change.after);
                        }
                    }
                    for (int column = 0; column < CellStore::kColumns; ++column)
                        for (int row = 0; row < CellStore::kRows; ++row)
                            QCOMPARE(cells.cell(column, row), QString());
                }
            }
            if (shortened.size() == cryptogram.size())
                checkRoundTrip(text, decryption.result(), width * height);
        }
    }

    // One sentence for each kind of step. The key mixes a digit, a Latin letter, a Cyrillic one
    // and «ё», which sort in that order, so the sentences name the order the run uses.
    void narration_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("nth"); // of the steps of that kind
        QTest::addColumn<QString>("sentence");
        const auto row = [](bool encrypt, Step::Kind kind, int nth, const char *sentence) {
            QTest::addRow("%s, kind %d, %d", encrypt ? "encryption" : "decryption", kind, nth)
                << encrypt << int(kind) << nth << QString::fromUtf8(sentence);
        };
        row(true, Step::BlockStarted, 0,
            "Блок 1 из 1: таблица очищается, текст записывается в неё по строкам");
        row(true, Step::CellWritten, 5,
            "Блок 1 из 1: буква «Т» записывается в строку 2, столбец 2");
        row(true, Step::CellWritten, 15,
            "Блок 1 из 1: текст кончился, случайная буква «е» дополняет таблицу в строке 4, "
            "столбце 4");
        row(true, Step::KeyCellsWritten, 0,
            "Знак 1 ключа, буква «ё», записывается справа от строки 1 и под столбцом 1");
        row(true, Step::LineHighlighted, 0,
            "На место 1 встанет столбец, стоявший вторым: под ним «1» — первый по порядку знак "
            "ключа");
        row(true, Step::LineMoved, 3, "Столбец, стоявший первым, встаёт на место 4");
        row(true, Step::LineMoved, 5, "Строка, стоявшая третьей, встаёт на место 2");
        row(true, Step::CellRead, 1, "Столбец 1 читается сверху вниз и пустеет: «ТД»");
        row(true, Step::BlockFinished, 0, "Блок 1 из 1 прочитан, таблица очищается");
        row(false, Step::CellWritten, 0,
            "Блок 1 из 1: буква «П» криптограммы записывается в столбец 1, строку 1");
        row(false, Step::CellWritten, 15,
            "Блок 1 из 1: криптограмма кончилась, клетка в столбце 4, строке 4 пуста");
        row(false, Step::KeyCellsWritten, 0,
            "Знак 1 отсортированного ключа, цифра «1», записывается под столбцом 1 и справа от "
            "строки 1");
        row(false, Step::LineMoved, 1, "Строка, стоявшая первой, возвращается на место 2");
        row(false, Step::LineHighlighted, 4,
            "На место 1 вернётся столбец, стоявший четвёртым: под ним «ё» — первый знак ключа");
        row(false, Step::CellRead, 0, "Строка 1 читается слева направо: клетка в столбце 1 пуста");
    }
    void narration() {
        QFETCH(bool, encrypt);
        QFETCH(int, kind);
        QFETCH(int, nth);
        QFETCH(QString, sentence);
        const Script script =
            makeScript(encrypt ? Command::Encrypt : Command::Decrypt,
                       QStringLiteral("ПРИВЕТМИРДРУЗЬЯ"), 4, 4, QStringLiteral("ё1Zа"), 1);
        QStringList sentences;
        for (const Step &step : script.steps(0))
            if (step.kind == kind)
                sentences << Narration::describe(script, step);
        QCOMPARE(sentences.value(nth), sentence);
    }
};

QTEST_APPLESS_MAIN(CipherTest)
#include "tst_cipher.moc"
