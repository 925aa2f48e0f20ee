#include "Narration.h"

#include "Printable.h"
#include "Script.h"
#include "Step.h"

namespace {

// The ordinals of 1..10 as a sentence needs them: "стоявший первым", "стоявшая первой",
// "первый по порядку".
enum class Form { MasculineInstrumental, FeminineInstrumental, Masculine };

QString ordinal(int n, Form form) {
    static const char *const kWords[][10] = {
        {QT_TRANSLATE_NOOP("Narration", "первым"), QT_TRANSLATE_NOOP("Narration", "вторым"),
         QT_TRANSLATE_NOOP("Narration", "третьим"), QT_TRANSLATE_NOOP("Narration", "четвёртым"),
         QT_TRANSLATE_NOOP("Narration", "пятым"), QT_TRANSLATE_NOOP("Narration", "шестым"),
         QT_TRANSLATE_NOOP("Narration", "седьмым"), QT_TRANSLATE_NOOP("Narration", "восьмым"),
         QT_TRANSLATE_NOOP("Narration", "девятым"), QT_TRANSLATE_NOOP("Narration", "десятым")},
        {QT_TRANSLATE_NOOP("Narration", "первой"), QT_TRANSLATE_NOOP("Narration", "второй"),
         QT_TRANSLATE_NOOP("Narration", "третьей"), QT_TRANSLATE_NOOP("Narration", "четвёртой"),
         QT_TRANSLATE_NOOP("Narration", "пятой"), QT_TRANSLATE_NOOP("Narration", "шестой"),
         QT_TRANSLATE_NOOP("Narration", "седьмой"), QT_TRANSLATE_NOOP("Narration", "восьмой"),
         QT_TRANSLATE_NOOP("Narration", "девятой"), QT_TRANSLATE_NOOP("Narration", "десятой")},
        {QT_TRANSLATE_NOOP("Narration", "первый"), QT_TRANSLATE_NOOP("Narration", "второй"),
         QT_TRANSLATE_NOOP("Narration", "третий"), QT_TRANSLATE_NOOP("Narration", "четвёртый"),
         QT_TRANSLATE_NOOP("Narration", "пятый"), QT_TRANSLATE_NOOP("Narration", "шестой"),
         QT_TRANSLATE_NOOP("Narration", "седьмой"), QT_TRANSLATE_NOOP("Narration", "восьмой"),
         QT_TRANSLATE_NOOP("Narration", "девятый"), QT_TRANSLATE_NOOP("Narration", "десятый")},
    };
    if (n < 1 || n > 10)
        return QString::number(n);
    return Narration::tr(kWords[int(form)][n - 1]);
}

// A key character as a sentence names it: quoted, or a space or a mark by name.
QString keyCharacter(const QString &text) {
    if (text == QLatin1String(" "))
        return Narration::tr("пробел");
    const QString name = text.size() == 1 ? Printable::name(text.front().unicode()) : QString();
    return name.isEmpty() ? Printable::quoted(text) : Printable::visible(text);
}

QString lineMove(const RunShape &run, const Step &step) {
    const bool encrypt = run.command == Command::Encrypt;
    const bool rows = step.line == Line::Rows;
    const int place = (rows ? step.row : step.column) + 1;
    const QString from =
        ordinal(step.from + 1, rows ? Form::FeminineInstrumental : Form::MasculineInstrumental);
    const QString key = keyCharacter(step.character);
    if (step.kind == Step::LineHighlighted) {
        // Encrypting, the line under the place-th smallest key character takes place `place`;
        // decrypting, the line that the sorted key put there goes back to where its character
        // stands in the key.
        const QString why =
            encrypt ? Narration::tr("%1 — %2 по порядку знак ключа")
                          .arg(key, ordinal(place, Form::Masculine))
                    : Narration::tr("%1 — %2 знак ключа").arg(key, ordinal(place, Form::Masculine));
        // Decrypting a table that is not square, the sorted key beside the rows went into
        // column `height`, which is out of sight or filled with the cryptogram since.
        if (rows && !encrypt && run.width != run.height)
            return Narration::tr("На место %1 вернётся строка, стоявшая %2: %3 — %4 по порядку "
                                 "знак ключа и %5 в ключе")
                .arg(place)
                .arg(from, key, ordinal(step.from + 1, Form::Masculine),
                     ordinal(place, Form::Masculine));
        if (rows)
            return (encrypt ? Narration::tr("На место %1 встанет строка, стоявшая %2: справа от "
                                            "неё %3")
                            : Narration::tr("На место %1 вернётся строка, стоявшая %2: справа от "
                                            "неё %3"))
                .arg(place)
                .arg(from, why);
        return (encrypt ? Narration::tr("На место %1 встанет столбец, стоявший %2: под ним %3")
                        : Narration::tr("На место %1 вернётся столбец, стоявший %2: под ним %3"))
            .arg(place)
            .arg(from, why);
    }
    // An exchange: the line that stood in the place takes the one that came.
    if (step.swap)
        return (rows ? Narration::tr("Строка, стоявшая %1, встаёт на место %2, а строка с места "
                                     "%2 — на её место")
                     : Narration::tr("Столбец, стоявший %1, встаёт на место %2, а столбец с места "
                                     "%2 — на его место"))
            .arg(from)
            .arg(place);
    if (rows)
        return (encrypt ? Narration::tr("Строка, стоявшая %1, встаёт на место %2")
                        : Narration::tr("Строка, стоявшая %1, возвращается на место %2"))
            .arg(from)
            .arg(place);
    const QString moved =
        (encrypt ? Narration::tr("Столбец, стоявший %1, встаёт на место %2")
                 : Narration::tr("Столбец, стоявший %1, возвращается на место %2"))
            .arg(from)
            .arg(place);
    // A column moves along rows 0..width: in a table higher than wide its lower rows, the key's
    // row among them, stay.
    if (run.width >= run.height)
        return moved;
    return Narration::tr("%1 — строки 1–%2; ниже всё остаётся на месте")
        .arg(moved)
        .arg(run.width + 1);
}

} // namespace

QString Narration::character(const QString &text) {
    if (text == QLatin1String(" "))
        return tr("пробел");
    if (text.size() == 1 && !Printable::name(text.front().unicode()).isEmpty())
        return tr("знак %1").arg(Printable::visible(text));
    if (text.size() == 1 && text.front().isLetter())
        return tr("буква %1").arg(Printable::quoted(text));
    if (text.size() == 1 && text.front().isDigit())
        return tr("цифра %1").arg(Printable::quoted(text));
    return tr("знак %1").arg(Printable::quoted(text));
}

QString Narration::summary(const RunShape &run, SummaryStage stage, const QString &readOut) {
    const bool encrypt = run.command == Command::Encrypt;
    switch (stage) {
    case SummaryStage::Filled:
        if (!run.keyed)
            return encrypt ? tr("Текст записан в таблицу по строкам")
                           : tr("Криптограмма записана в таблицу по столбцам");
        if (encrypt)
            return tr("Текст записан в таблицу по строкам, ключ — справа от строк и под "
                      "столбцами");
        return run.width == run.height
                   ? tr("Криптограмма записана в таблицу по столбцам, отсортированный ключ — под "
                        "столбцами и справа от строк")
                   : tr("Криптограмма записана в таблицу по столбцам, отсортированный ключ — под "
                        "столбцами");
    case SummaryStage::FirstPass:
        if (!encrypt)
            return tr("Строки вернулись на места своих знаков в ключе");
        if (run.width >= run.height)
            return tr("Столбцы встали в порядке знаков ключа");
        return tr("Столбцы встали в порядке знаков ключа — строки 1–%1; ниже всё осталось на "
                  "месте")
            .arg(run.width + 1);
    case SummaryStage::SecondPass:
        if (encrypt)
            return tr("Строки встали в порядке знаков ключа");
        if (run.width >= run.height)
            return tr("Столбцы вернулись на места своих знаков в ключе");
        return tr("Столбцы вернулись на места своих знаков в ключе — строки 1–%1; ниже всё "
                  "осталось на месте")
            .arg(run.width + 1);
    case SummaryStage::ReadOut:
        return (encrypt ? tr("Криптограмма читается по столбцам в порядке номеров: %1")
                        : tr("Текст читается по строкам в порядке номеров: %1"))
            .arg(Printable::quoted(readOut));
    }
    return QString();
}

QString Narration::hint() {
    return tr("Введите текст и нажмите «Шифровать» или «Расшифровать»");
}

QString Narration::reviewHint() {
    return tr("Готово. Alt+← и Alt+→ листают шаги этой работы");
}

QString Narration::onlySpacesHint() {
    return tr("В тексте одни пробелы: шифрование убирает их, и шифровать нечего");
}

QString Narration::describe(const Script &script, const Step &step) {
    return describe(
        RunShape{script.command(), script.blockCount(), script.width(), script.height()}, step);
}

QString Narration::describe(const RunShape &run, const Step &step) {
    const bool encrypt = run.command == Command::Encrypt;
    const QString block = tr("Блок %1 из %2").arg(step.block + 1).arg(run.blockCount);
    const int row = step.row + 1;
    const int column = step.column + 1;
    switch (step.kind) {
    case Step::BlockStarted:
        return encrypt ? tr("%1: таблица очищается, текст записывается в неё по строкам").arg(block)
                       : tr("%1: таблица очищается, криптограмма записывается в неё по столбцам")
                             .arg(block);
    case Step::CellWritten:
        if (encrypt && step.padding)
            return tr("%1: текст кончился, случайная буква %2 дополняет таблицу в строке %3, "
                      "столбце %4")
                .arg(block, Printable::quoted(step.character))
                .arg(row)
                .arg(column);
        if (encrypt)
            return tr("%1: %2 записывается в строку %3, столбец %4")
                .arg(block, character(step.character))
                .arg(row)
                .arg(column);
        if (step.character.isEmpty())
            return tr("%1: криптограмма кончилась, клетка в столбце %2, строке %3 пуста")
                .arg(block)
                .arg(column)
                .arg(row);
        return tr("%1: %2 криптограммы записывается в столбец %3, строку %4")
            .arg(block, character(step.character))
            .arg(column)
            .arg(row);
    case Step::KeyCellsWritten:
        if (encrypt)
            return tr("Знак %1 ключа, %2, записывается справа от строки %1 и под столбцом %1")
                .arg(row)
                .arg(character(step.character));
        // The second cell is in column `height`: the key's column only in a square table.
        if (run.width == run.height)
            return tr("Знак %1 отсортированного ключа, %2, записывается под столбцом %1 и справа "
                      "от строки %1")
                .arg(column)
                .arg(character(step.character));
        return tr("Знак %1 отсортированного ключа, %2, записывается под столбцом %1 и в "
                  "столбец %3, строку %1")
            .arg(column)
            .arg(character(step.character))
            .arg(run.height + 1);
    case Step::LineHighlighted:
    case Step::LineMoved:
        return lineMove(run, step);
    case Step::CellRead:
        if (step.character.isEmpty())
            return tr("Строка %1 читается слева направо: клетка в столбце %2 пуста")
                .arg(row)
                .arg(column);
        return encrypt ? tr("Столбец %1 читается сверху вниз и пустеет: %2")
                             .arg(column)
                             .arg(Printable::quoted(step.lineSoFar))
                       : tr("Строка %1 читается слева направо: %2")
                             .arg(row)
                             .arg(Printable::quoted(step.lineSoFar));
    case Step::BlockFinished:
        return tr("%1 прочитан, таблица очищается").arg(block);
    }
    return QString();
}
