#include "Narration.h"

QString Narration::describe(const Script &script, const Step &step) {
    const QString character = QStringLiteral("«%1»").arg(step.character);
    switch (step.kind) {
    case Step::BlockStarted:
        return QStringLiteral("Начинается блок %1 из %2.")
            .arg(step.block + 1)
            .arg(script.blockCount());
    case Step::CellWritten:
        return QStringLiteral("Символ %1 записан в клетку %2, %3.")
            .arg(character)
            .arg(step.column + 1)
            .arg(step.row + 1);
    case Step::KeyCellsWritten:
        return QStringLiteral("Символ ключа %1 записан рядом с таблицей.").arg(character);
    case Step::LineHighlighted:
        return QStringLiteral("Выделена строка или столбец %1.").arg(step.from + 1);
    case Step::LineMoved:
        return QStringLiteral("Линия %1 перемещена на место %2.")
            .arg(step.from + 1)
            .arg(step.line == Line::Columns ? step.column + 1 : step.row + 1);
    case Step::CellRead:
        return QStringLiteral("Символ %1 прочитан из клетки %2, %3.")
            .arg(character)
            .arg(step.column + 1)
            .arg(step.row + 1);
    case Step::BlockFinished:
        return QStringLiteral("Блок %1 закончен, таблица очищена.").arg(step.block + 1);
    }
    return QString();
}

QString Narration::hint() {
    return QStringLiteral("Нажмите «Шифровать» или «Расшифровать», чтобы увидеть шаги.");
}
