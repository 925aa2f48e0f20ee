#include "SheetWords.h"

#include "Paper.h"

#include "cipher/Script.h"

#include <QStringList>

namespace SheetText {

using Paper::Sheet;
using Worksheet::Task;
using Worksheet::Variant;

QString title(Sheet sheet) {
    return sheet == Sheet::Tasks ? SheetWords::tr("Задания") : SheetWords::tr("Ответы");
}

QString points(int n) {
    const int tens = n % 100;
    const int ones = n % 10;
    if (tens / 10 != 1 && ones == 1)
        return SheetWords::tr("%1 балл").arg(n);
    if (tens / 10 != 1 && ones >= 2 && ones <= 4)
        return SheetWords::tr("%1 балла").arg(n);
    return SheetWords::tr("%1 баллов").arg(n);
}

int totalPoints(const Variant &variant) {
    int total = 0;
    for (const Task &task : variant.tasks)
        total += task.run->blockCount();
    return total;
}

QString taskTitle(const Task &task, int number) {
    return SheetWords::tr("Задание %1. %2 — %3")
        .arg(number)
        .arg(Paper::title(*task.run), points(task.run->blockCount()));
}

QString inGroups(const QString &letters) {
    QStringList groups;
    for (qsizetype at = 0; at < letters.size(); at += 5)
        groups.append(letters.mid(at, 5));
    return groups.join(QLatin1Char(' '));
}

QString shownAnswer(const Task &task) {
    const QString answer = task.answer();
    const qsizetype text = QString(task.source).remove(QLatin1Char(' ')).size();
    if (task.command() == Command::Encrypt || text >= answer.size())
        return inGroups(answer);
    return inGroups(answer.left(text)) + QStringLiteral("   ") + inGroups(answer.mid(text));
}

QString caption(Command command, SummaryStage stage) {
    const bool encrypt = command == Command::Encrypt;
    switch (stage) {
    case SummaryStage::Filled:
        return encrypt ? SheetWords::tr("Текст записан по строкам")
                       : SheetWords::tr("Криптограмма записана по столбцам");
    case SummaryStage::FirstPass:
        return encrypt ? SheetWords::tr("Столбцы по ключу") : SheetWords::tr("Строки на местах");
    case SummaryStage::SecondPass:
        return encrypt ? SheetWords::tr("Строки по ключу") : SheetWords::tr("Столбцы на местах");
    case SummaryStage::ReadOut:
        return encrypt ? SheetWords::tr("Чтение по столбцам") : SheetWords::tr("Чтение по строкам");
    }
    return QString();
}

} // namespace SheetText
