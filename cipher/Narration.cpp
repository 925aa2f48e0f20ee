#include "Narration.h"

#include "Printable.h"
#include "Script.h"
#include "Step.h"

namespace {

// The ordinal of 1..10 that agrees with a feminine noun ("буквой … первой") or a masculine one
// ("знаком … первым").
QString ordinal(int n, bool feminine) {
    static const char *const kFeminine[] = {"первой", "второй",  "третьей", "четвёртой", "пятой",
                                            "шестой", "седьмой", "восьмой", "девятой",   "десятой"};
    static const char *const kMasculine[] = {"первым",  "вторым", "третьим", "четвёртым",
                                             "пятым",   "шестым", "седьмым", "восьмым",
                                             "девятым", "десятым"};
    if (n < 1 || n > 10)
        return QString::number(n);
    return Narration::tr(feminine ? kFeminine[n - 1] : kMasculine[n - 1]);
}

bool isLetter(const QString &text) {
    return text.size() == 1 && text.front().isLetter();
}

} // namespace

QString Narration::character(const QString &text) {
    if (text == QLatin1String(" "))
        return tr("пробел");
    if (const QString name = text.size() == 1 ? Printable::name(text.front().unicode()) : QString();
        !name.isEmpty())
        return tr("знак %1").arg(name);
    if (isLetter(text))
        return tr("буква «%1»").arg(text);
    if (text.size() == 1 && text.front().isDigit())
        return tr("цифра «%1»").arg(text);
    return tr("знак «%1»").arg(text);
}

QString Narration::hint() {
    return tr("Введите текст и нажмите «Шифровать» или «Расшифровать»");
}

QString Narration::reviewHint() {
    return tr("Готово. Alt+← и Alt+→ листают шаги этой работы");
}

QString Narration::describe(const Script &script, const Step &step) {
    const bool encrypt = script.command() == Command::Encrypt;
    const QString block = tr("Блок %1 из %2").arg(step.block + 1).arg(script.blockCount());
    const int row = step.row + 1;
    const int column = step.column + 1;
    const bool letter = isLetter(step.character);
    // "с буквой ключа «а» — первой по порядку", or "со знаком ключа «7» — первым по порядку".
    const QString keyCharacter =
        letter ? tr("с буквой ключа «%1»").arg(step.character)
               : tr("со знаком ключа «%1»").arg(Printable::visible(step.character));
    switch (step.kind) {
    case Step::BlockStarted:
        return encrypt ? tr("%1: таблица очищается, текст записывается в неё по строкам").arg(block)
                       : tr("%1: таблица очищается, криптограмма записывается в неё по столбцам")
                             .arg(block);
    case Step::CellWritten:
        if (encrypt && step.padding)
            return tr("%1: текст кончился, случайная буква «%2» дополняет таблицу в строке %3, "
                      "столбце %4")
                .arg(block, step.character)
                .arg(row)
                .arg(column);
        if (encrypt)
            return tr("%1: %2 записывается в строку %3, столбец %4")
                .arg(block, character(step.character))
                .arg(row)
                .arg(column);
        if (step.character.isEmpty())
            return tr("%1: криптограмма кончилась, клетка в столбце %2, строке %3 остаётся пустой")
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
        return tr("Знак %1 отсортированного ключа, %2, записывается под столбцом %1 и справа "
                  "от строки %1")
            .arg(column)
            .arg(character(step.character));
    case Step::LineHighlighted:
    case Step::LineMoved: {
        const bool rows = step.line == Line::Rows;
        const int place = (rows ? step.row : step.column) + 1;
        const QString line = rows ? tr("Строка") : tr("Столбец");
        // Where the line comes from.
        const QString from = (rows ? tr("строка %1") : tr("столбец %1")).arg(step.from + 1);
        // Encrypting, the line under the place-th smallest key character takes place `place`;
        // decrypting, the line that the sorted key put at a character's rank goes back to where
        // the character stands in the key.
        const QString order = encrypt ? tr("%1 по порядку").arg(ordinal(place, letter))
                                      : tr("%1 в ключе").arg(ordinal(place, letter));
        if (step.kind == Step::LineHighlighted)
            return (encrypt ? tr("На место %1 встанет %2 %3 — %4")
                            : tr("На место %1 вернётся %2 %3 — %4"))
                .arg(place)
                .arg(from, keyCharacter, order);
        return (encrypt ? tr("%1 %2 — %3 — встаёт на место %4")
                        : tr("%1 %2 — %3 — возвращается на место %4"))
            .arg(line, keyCharacter, order)
            .arg(place);
    }
    case Step::CellRead:
        if (step.character.isEmpty())
            return tr("Читается строка %1 слева направо: клетка в столбце %2 пуста")
                .arg(row)
                .arg(column);
        return encrypt ? tr("Читается столбец %1 сверху вниз: «%2»")
                             .arg(column)
                             .arg(Printable::visible(step.lineSoFar))
                       : tr("Читается строка %1 слева направо: «%2»")
                             .arg(row)
                             .arg(Printable::visible(step.lineSoFar));
    case Step::BlockFinished:
        return tr("%1 прочитан, таблица очищается").arg(block);
    }
    return QString();
}
