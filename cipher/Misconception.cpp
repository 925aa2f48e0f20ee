#include "Misconception.h"

#include "CellStore.h"
#include "KeyOrder.h"
#include "Printable.h"
#include "Script.h"

#include <algorithm>
#include <tuple>

namespace {

using M = Misconception;

QString quoted(const QString &text) {
    return Printable::quoted(text);
}

// Where a dictionary puts a character: Russian letters, then Latin ones, then digits, then the
// rest; a letter by its small form, «ё» right after «е»; a small letter before its capital.
std::tuple<int, int, int> dictionaryPlace(QChar ch) {
    const QChar lower = ch.toLower();
    const int small = ch == lower ? 0 : 1;
    if (lower == QChar(0x451))
        return {0, 2 * 0x435 + 1, small};
    if (lower.unicode() >= 0x430 && lower.unicode() <= 0x44F)
        return {0, 2 * lower.unicode(), small};
    if (lower >= QLatin1Char('a') && lower <= QLatin1Char('z'))
        return {1, lower.unicode(), small};
    if (ch.isDigit())
        return {2, ch.unicode(), 0};
    return {3, ch.unicode(), 0};
}

QString dictionaryOrder(const QString &key) {
    QString sorted = key;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](QChar a, QChar b) { return dictionaryPlace(a) < dictionaryPlace(b); });
    return sorted;
}

// Why the codes put `a` and `b` the other way round from a dictionary.
QString codeReason(QChar a, QChar b) {
    for (const QChar ch : {a, b}) {
        if (ch == QChar(0x451))
            return Misconception::tr("«ё» по коду стоит после «я»");
        if (ch == QChar(0x401))
            return Misconception::tr("«Ё» по коду стоит перед «А»");
    }
    const int groupA = std::get<0>(dictionaryPlace(a));
    const int groupB = std::get<0>(dictionaryPlace(b));
    if (groupA == 2 || groupB == 2)
        return Misconception::tr("цифры по коду идут раньше букв");
    if (groupA != groupB)
        return Misconception::tr("латинские буквы по коду идут раньше русских");
    if (a.isUpper() != b.isUpper())
        return Misconception::tr("заглавные буквы по коду идут раньше строчных");
    return Misconception::tr("по кодам знаки идут не так, как в словаре");
}

// A line by its key character: the one chosen, then the one that answers.
QString chosenLine(bool columns, const QString &key) {
    return columns ? Misconception::tr("столбец под %1").arg(quoted(key))
                   : Misconception::tr("строку с %1").arg(quoted(key));
}
QString rightLine(bool columns, const QString &key) {
    return columns ? Misconception::tr("столбец под %1").arg(quoted(key))
                   : Misconception::tr("строка с %1").arg(quoted(key));
}

M make(M::Kind kind, const QString &sentence) {
    M result;
    result.kind = kind;
    result.sentence = sentence;
    return result;
}

// The next cell after `cell` going along rows of a table `width` wide.
QPoint nextAlongRow(const QPoint &cell, int width) {
    return cell.x() + 1 < width ? QPoint(cell.x() + 1, cell.y()) : QPoint(0, cell.y() + 1);
}

// The cell before (column, row) going down columns of a table `height` high.
QPoint previousDownColumn(int column, int row, int height) {
    return row > 0 ? QPoint(column, row - 1) : QPoint(column - 1, height - 1);
}

M lineMistake(const Script &script, const Step &step, const Question &question,
              const CellStore &shown, const QPoint &chosen) {
    const bool encrypt = script.command() == Command::Encrypt;
    const bool columns = question.line == Line::Columns;
    const QString key = script.key();
    const int line = columns ? chosen.x() : chosen.y();
    const int to = question.place - 1;
    const auto keyAt = [&](int index) {
        return columns ? shown.cell(index, script.height()) : shown.cell(script.width(), index);
    };
    // What each place calls for, and the order a learner may take for it.
    const QString order = encrypt ? sortedKey(key) : key;
    const QString other = encrypt ? key : sortedKey(key);
    const QString wanted = step.character;
    if (line >= key.size())
        return make(M::NotACandidate, Misconception::tr("Это ключ, а не таблица; это не ответ."));
    if (line < to)
        return make(
            M::NotACandidate,
            Misconception::tr("На месте %1 уже стоит то, что должно; это не ответ: выберите среди "
                              "мест %2–%3.")
                .arg(line + 1)
                .arg(question.place)
                .arg(key.size()));
    const QString mine = keyAt(line);
    if (mine == other.mid(to, 1))
        return make(
            M::WrittenOrder,
            (encrypt
                 ? Misconception::tr("Вы взяли ключ в порядке записи: %1 — %2-й знак ключа, как "
                                     "он записан; а места даёт порядок знаков по кодам: на место "
                                     "%2 встаёт %3.")
                 : Misconception::tr("Вы взяли упорядоченный ключ: %1 — %2-й по порядку знак "
                                     "ключа; а место даёт ключ, как он записан: на место %2 "
                                     "возвращается %3."))
                .arg(quoted(mine))
                .arg(question.place)
                .arg(rightLine(columns, wanted)));
    const QString dictionary = dictionaryOrder(key);
    if (encrypt && mine == dictionary.mid(to, 1))
        return make(M::Alphabet,
                    Misconception::tr("Вы упорядочили ключ как в словаре, а знаки ключа идут по "
                                      "кодам: %1. На место %2 встаёт %3.")
                        .arg(codeReason(mine.front(), wanted.front()))
                        .arg(question.place)
                        .arg(rightLine(columns, wanted)));
    const QString standing = keyAt(to);
    if (!standing.isEmpty() && line == order.indexOf(standing))
        return make(M::InverseMove,
                    Misconception::tr(
                        "Вы выбрали место, куда уйдёт %1 с места %2; а спрашивается, что придёт "
                        "на место %2: %3.")
                        .arg(rightLine(columns, standing))
                        .arg(question.place)
                        .arg(rightLine(columns, wanted)));
    return make(M::None,
                (encrypt ? Misconception::tr(
                               "Вы выбрали %1: %2 — %3-й по порядку знак ключа, а на место %4 "
                               "встаёт %5, %4-й.")
                         : Misconception::tr("Вы выбрали %1: %2 — %3-й знак ключа, а на место %4 "
                                             "возвращается %5, %4-й знак ключа."))
                    .arg(chosenLine(columns, mine), quoted(mine))
                    .arg(order.indexOf(mine) + 1)
                    .arg(question.place)
                    .arg(rightLine(columns, wanted)));
}

M letterMistake(const Script &script, const Step &step, const Question &question,
                const CellStore &shown, const QPoint &chosen) {
    const bool encrypt = script.command() == Command::Encrypt;
    const int width = script.width();
    const int height = script.height();
    const QString held = shown.cell(chosen.x(), chosen.y());
    const bool reading =
        question.kind == Question::LetterRead || question.kind == Question::FirstLetterRead;
    if (chosen.x() >= width || chosen.y() >= height)
        return make(M::NotACandidate,
                    Misconception::tr("Это клетка ключа, а не таблицы; это не ответ."));
    if (reading && held.isEmpty())
        return make(
            M::NotACandidate,
            encrypt ? Misconception::tr("Эта клетка пуста: её буква уже прочитана; это не ответ.")
                    : Misconception::tr("Эта клетка пуста; это не ответ."));
    if (!reading && !held.isEmpty())
        return make(M::NotACandidate,
                    Misconception::tr("В этой клетке уже есть буква; это не ответ."));
    const QPoint before = previousDownColumn(step.column, step.row, height);
    if (question.kind == Question::LetterRead && chosen == nextAlongRow(before, width))
        return make(M::ByRows,
                    Misconception::tr("Вы выбрали клетку справа от прочитанной, как при чтении по "
                                      "строкам; криптограмма читается по столбцам: сверху вниз, "
                                      "столбец за столбцом."));
    if (question.kind == Question::LetterWritten && chosen == nextAlongRow(before, width))
        return make(
            M::WrittenByRows,
            Misconception::tr("Вы выбрали клетку справа от записанной, как при записи по строкам; "
                              "криптограмма записывается по столбцам: сверху вниз, столбец за "
                              "столбцом."));
    if (encrypt && reading && script.keyed() && chosen.x() == step.column) {
        // Where the rows' pass put the row that stood at the asked row before it.
        const QVector<int> source = encrypt ? keyOrder(script.key()) : keyRank(script.key());
        const int moved = int(source.indexOf(step.row + 1));
        if (moved >= 0 && moved != step.row && chosen.y() == moved)
            return make(
                M::RowsForgotten,
                Misconception::tr("Вы выбрали %1: до перестановки строк она стояла в строке %2, но "
                                  "строки уже переставлены, и в строке %2 теперь %3.")
                    .arg(quoted(held))
                    .arg(step.row + 1)
                    .arg(quoted(shown.cell(step.column, step.row))));
    }
    return make(M::None, held.isEmpty()
                             ? Misconception::tr("Вы выбрали пустую клетку: строка %1, столбец %2.")
                                   .arg(chosen.y() + 1)
                                   .arg(chosen.x() + 1)
                             : Misconception::tr("Вы выбрали %1: строка %2, столбец %3.")
                                   .arg(quoted(held))
                                   .arg(chosen.y() + 1)
                                   .arg(chosen.x() + 1));
}

} // namespace

Misconception Misconception::explain(const Script &script, const Step &step,
                                     const Question &question, const CellStore &shown,
                                     const QPoint &chosen) {
    return question.kind == Question::LineMoved
               ? lineMistake(script, step, question, shown, chosen)
               : letterMistake(script, step, question, shown, chosen);
}

QString Misconception::name(Kind kind) {
    switch (kind) {
    case WrittenOrder:
        return tr("ключ в порядке записи вместо порядка по кодам");
    case Alphabet:
        return tr("ключ по алфавиту, а не по кодам знаков");
    case InverseMove:
        return tr("куда уйдёт линия, вместо того, что придёт на место");
    case ByRows:
        return tr("чтение по строкам вместо столбцов");
    case RowsForgotten:
        return tr("забытая перестановка строк");
    case WrittenByRows:
        return tr("запись криптограммы по строкам вместо столбцов");
    case None:
    case NotACandidate:
        break;
    }
    return QString();
}
