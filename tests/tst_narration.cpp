// The sentences of a run, followed as instructions by someone with an empty table and a pencil:
// they must give the grid the program shows at every step, and the run's result.
#include "RandomText.h"

#include "cipher/CellStore.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every name a sentence may give a code unit, back to the code unit.
QHash<QString, QString> namedUnits() {
    QHash<QString, QString> units;
    for (int unit = 0; unit <= 0xffff; ++unit) {
        const QString name = Printable::name(char16_t(unit));
        if (!name.isEmpty())
            units.insert(name, QString(QChar(char16_t(unit))));
    }
    units.insert(QStringLiteral("пробел"), QStringLiteral(" "));
    return units;
}

// The text a sentence quotes or names: «…», „«“, „»“, ‹NAME›… or «пробел».
QString unquote(QString quoted) {
    static const QHash<QString, QString> names = namedUnits();
    static const QRegularExpression mark(QStringLiteral("‹([^›]+)›"));
    quoted.remove(QChar(0x2068)).remove(QChar(0x2069));
    if (quoted == QStringLiteral("„«“") || quoted == QStringLiteral("„»“"))
        return quoted.mid(1, 1);
    if (names.contains(quoted))
        return names.value(quoted);
    if (quoted.startsWith(QStringLiteral("«")) && quoted.endsWith(QStringLiteral("»")))
        quoted = quoted.mid(1, quoted.size() - 2);
    QString text;
    qsizetype at = 0;
    for (auto match = mark.globalMatch(quoted); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        text += quoted.mid(at, next.capturedStart() - at);
        text += names.value(next.captured(1));
        at = next.capturedEnd();
    }
    return text + quoted.mid(at);
}

// The table of someone who follows the sentences, and what they have read out.
class Follower {
public:
    Follower(const Script &script) : m_script(script), m_table(CellStore::kColumns, 11) {}

    QString out;

    const CellStore &table() const { return m_table; }

    // Does what the sentence says; false when it is not understood.
    bool follow(const QString &sentence) {
        static const QString character = QStringLiteral("(?:(?:буква|цифра|знак) )?(.+)");
        const auto matches = [&](const QString &pattern) {
            static QHash<QString, QRegularExpression> compiled;
            auto found = compiled.find(pattern);
            if (found == compiled.end())
                found = compiled.insert(pattern, QRegularExpression(QStringLiteral("^") + pattern +
                                                                    QStringLiteral("$")));
            m_match = found->match(sentence);
            return m_match.hasMatch();
        };
        const auto number = [&](int n) { return m_match.captured(n).toInt(); };
        const int width = m_script.width();
        const int height = m_script.height();
        if (matches(QStringLiteral("Блок \\d+ из \\d+: таблица очищается, .*")) ||
            matches(QStringLiteral("Блок \\d+ из \\d+ прочитан, таблица очищается"))) {
            m_table = CellStore(CellStore::kColumns, 11);
        } else if (matches(QStringLiteral("Блок \\d+ из \\d+: ") + character +
                           QStringLiteral(" записывается в строку (\\d+), столбец (\\d+)")) ||
                   matches(
                       QStringLiteral("Блок \\d+ из \\d+: текст кончился, случайная буква "
                                      "(.+) дополняет таблицу в строке (\\d+), столбце (\\d+)"))) {
            m_table.setCell(number(3) - 1, number(2) - 1, unquote(m_match.captured(1)));
        } else if (matches(QStringLiteral("Блок \\d+ из \\d+: ") + character +
                           QStringLiteral(" криптограммы записывается в столбец (\\d+), строку "
                                          "(\\d+)"))) {
            m_table.setCell(number(2) - 1, number(3) - 1, unquote(m_match.captured(1)));
        } else if (matches(QStringLiteral("Блок \\d+ из \\d+: криптограмма кончилась, клетка в "
                                          "столбце (\\d+), строке (\\d+) пуста"))) {
            m_table.setCell(number(1) - 1, number(2) - 1, QString());
        } else if (matches(QStringLiteral("Знак (\\d+) ключа, ") + character +
                           QStringLiteral(", записывается справа от строки \\d+ и под столбцом "
                                          "\\d+"))) {
            m_table.setCell(width, number(1) - 1, unquote(m_match.captured(2)));
            m_table.setCell(number(1) - 1, height, unquote(m_match.captured(2)));
        } else if (matches(QStringLiteral("Знак (\\d+) отсортированного ключа, ") + character +
                           QStringLiteral(", записывается под столбцом \\d+ и справа от строки "
                                          "\\d+"))) {
            m_table.setCell(number(1) - 1, height, unquote(m_match.captured(2)));
            m_table.setCell(width, number(1) - 1, unquote(m_match.captured(2)));
        } else if (matches(QStringLiteral("Знак (\\d+) отсортированного ключа, ") + character +
                           QStringLiteral(", записывается под столбцом \\d+ и в столбец (\\d+), "
                                          "строку \\d+"))) {
            m_table.setCell(number(1) - 1, height, unquote(m_match.captured(2)));
            m_table.setCell(number(3) - 1, number(1) - 1, unquote(m_match.captured(2)));
        } else if (matches(QStringLiteral("На место (\\d+) (?:встанет|вернётся) (столбец|строка), "
                                          "стоявш(?:ий|ая) (\\S+): (?:под ним |справа от неё )?"
                                          "(.+) — .*"))) {
            const bool rows = m_match.captured(2) == QStringLiteral("строка");
            const int from = ordinal(m_match.captured(3));
            if (!m_inPass || m_passOfRows != rows) // a pass moves lines from a copy taken before it
                m_snapshot = m_table;
            m_inPass = true;
            m_passOfRows = rows;
            if (!sentence.contains(QStringLiteral("под ним")) &&
                !sentence.contains(QStringLiteral("справа от неё")))
                return true;
            const QString under =
                rows ? m_snapshot.cell(width, from - 1) : m_snapshot.cell(from - 1, height);
            return under == unquote(m_match.captured(4));
        } else if (matches(QStringLiteral("(Столбец|Строка), стоявш(?:ий|ая) (\\S+), (?:встаёт|"
                                          "возвращается) на место (\\d+)(?: — строки 1–(\\d+); "
                                          "ниже всё остаётся на месте)?"))) {
            const bool rows = m_match.captured(1) == QStringLiteral("Строка");
            const int from = ordinal(m_match.captured(2)) - 1;
            const int to = number(3) - 1;
            const int along =
                m_match.captured(4).isEmpty() ? std::max(width, height) + 1 : number(4);
            for (int i = 0; i < (rows ? width + 1 : along); ++i) {
                if (rows)
                    m_table.setCell(i, to, m_snapshot.cell(i, from));
                else
                    m_table.setCell(to, i, m_snapshot.cell(from, i));
            }
            return true;
        } else if (matches(QStringLiteral("Столбец (\\d+) читается сверху вниз и пустеет: (.+)"))) {
            const int column = number(1) - 1;
            const int row = m_read[column]++;
            const QString cell = m_table.cell(column, row);
            out += cell;
            m_table.setCell(column, row, QString());
            return unquote(m_match.captured(2)).endsWith(cell);
        } else if (matches(QStringLiteral("Строка (\\d+) читается слева направо: (.+)"))) {
            const int row = number(1) - 1;
            const int column = m_read[100 + row]++;
            const QString cell = m_table.cell(column, row);
            out += cell;
            const QString said = m_match.captured(2);
            return said.startsWith(QStringLiteral("клетка")) ? cell.isEmpty()
                                                             : unquote(said).endsWith(cell);
        } else {
            return false;
        }
        m_inPass = false;
        if (sentence.contains(QStringLiteral("очищается")))
            m_read.clear();
        return true;
    }

private:
    static int ordinal(const QString &word) {
        static const QStringList stems{QStringLiteral("перв"),  QStringLiteral("втор"),
                                       QStringLiteral("трет"),  QStringLiteral("четвёрт"),
                                       QStringLiteral("пят"),   QStringLiteral("шест"),
                                       QStringLiteral("седьм"), QStringLiteral("восьм"),
                                       QStringLiteral("девят"), QStringLiteral("десят")};
        for (int i = 0; i < stems.size(); ++i)
            if (word.startsWith(stems.at(i)))
                return i + 1;
        return -1;
    }

    const Script &m_script;
    CellStore m_table;
    CellStore m_snapshot{CellStore::kColumns, 11};
    bool m_inPass = false;
    bool m_passOfRows = false;
    QHash<int, int> m_read; // cells read so far of each column, or of row r as 100 + r
    QRegularExpressionMatch m_match;
};

} // namespace

class NarrationTest : public QObject {
    Q_OBJECT

private slots:
    // Seeded texts, keys and every shape a run accepts, keys of every length it allows; the
    // grid compared where the program shows it, after every step.
    void sentencesRebuildTheGrid_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void sentencesRebuildTheGrid() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const int width = random.bounded(1, 11);
        const int height = random.bounded(1, 11);
        const QString key =
            randomKey(random, random.bounded(std::min(width, height) + 1)); // 0..shorter side
        const QString text = randomText(random, random.bounded(1, 3 * width * height));
        for (const Command command : {Command::Encrypt, Command::Decrypt}) {
            Padding padding(seed);
            const Script script(command, text, width, height, key, padding);
            Follower follower(script);
            CellStore shown(script.gridColumns(), script.gridRows());
            for (int block = 0; block < script.blockCount(); ++block) {
                for (const Step &step : script.steps(block)) {
                    for (const CellChange &change : step.changes)
                        shown.setCell(change.column, change.row, change.after);
                    const QString sentence = Narration::describe(script, step);
                    QVERIFY2(follower.follow(sentence), qPrintable(sentence));
                    for (int column = 0; column < script.gridColumns(); ++column)
                        for (int row = 0; row < script.gridRows(); ++row)
                            QVERIFY2(follower.table().cell(column, row) == shown.cell(column, row),
                                     qPrintable(QStringLiteral("%1 × %2, key «%3», after «%4»: "
                                                               "cell %5, %6")
                                                    .arg(width)
                                                    .arg(height)
                                                    .arg(key, sentence)
                                                    .arg(column)
                                                    .arg(row)));
                }
            }
            QCOMPARE(follower.out, script.result());
        }
    }

    // Every character that would hide, break a line or turn the text around is named, the same
    // way in every sentence; any other character is quoted and kept apart from the sentence.
    void charactersAreNamedAlike_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("named");
        QTest::newRow("tab") << "\t"
                             << "‹TAB›";
        QTest::newRow("next line") << QStringLiteral("\u0085") << "‹NEL›";
        QTest::newRow("zero width space") << QStringLiteral("\u200b") << "‹ZWSP›";
        QTest::newRow("byte order mark") << QStringLiteral("\ufeff") << "‹BOM›";
        QTest::newRow("right-to-left override") << QStringLiteral("\u202e") << "‹RLO›";
        QTest::newRow("isolate") << QStringLiteral("\u2066") << "‹LRI›";
        QTest::newRow("left-to-right mark") << QStringLiteral("\u200e") << "‹LRM›";
        QTest::newRow("arabic letter mark") << QStringLiteral("\u061c") << "‹ALM›";
        QTest::newRow("space") << " "
                               << "пробел";
        QTest::newRow("closing guillemet") << "»"
                                           << "„»“";
        QTest::newRow("hebrew letter")
            << QStringLiteral("\u05d0") << QStringLiteral("«\u2068\u05d0\u2069»");
    }
    void charactersAreNamedAlike() {
        QFETCH(QString, character);
        QFETCH(QString, named);
        // As a cell written, as a key character and inside a line read out.
        const QString key = character + QStringLiteral("b");
        for (const Command command : {Command::Encrypt, Command::Decrypt}) {
            Padding padding(1);
            const Script script(command, character.repeated(3) + QStringLiteral("xyzw"), 2, 2, key,
                                padding);
            QString all;
            for (const Step &step : script.steps(0))
                all += Narration::describe(script, step) + QLatin1Char('\n');
            QVERIFY2(all.contains(named), qPrintable(all));
            for (const QChar unit : all)
                QVERIFY2(unit == u'\n' || unit == u'\u2068' || unit == u'\u2069' ||
                             Printable::name(unit.unicode()).isEmpty(),
                         qPrintable(all));
        }
    }
};

QTEST_APPLESS_MAIN(NarrationTest)
#include "tst_narration.moc"
