#include "RunCheck.h"

#include "Table.h"

namespace {

// The character of `text` that the code unit at `index` stands in: a surrogate pair whole.
QString characterAt(const QString &text, qsizetype index) {
    const QChar unit = text.at(index);
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return text.mid(index, 2);
    if (unit.isLowSurrogate() && index > 0 && text.at(index - 1).isHighSurrogate())
        return text.mid(index - 1, 2);
    return QString(unit);
}

} // namespace

namespace RunCheck {

RunProblem table(int width, int height, const QString &key) {
    RunProblem problem;
    if (width < 1 || width > Table::kMaxSide || height < 1 || height > Table::kMaxSide)
        problem.kind = RunProblem::SideOutOfRange;
    else if (key.size() > width || key.size() > height)
        problem.kind = RunProblem::KeyLongerThanSide;
    for (qsizetype i = 0; problem.isNone() && i < key.size(); ++i) {
        const qsizetype again = key.indexOf(key.at(i), i + 1);
        if (again < 0)
            continue;
        problem.kind = RunProblem::RepeatedKeyCharacter;
        problem.first = characterAt(key, i);
        problem.second = characterAt(key, again);
    }
    return problem;
}

RunProblem text(Command command, const QString &text) {
    return RunCheck::text(command, text.size(), QStringView(text).count(QLatin1Char(' ')));
}

RunProblem text(Command command, qint64 length, qint64 spaces) {
    RunProblem problem;
    if (length == 0)
        problem.kind = RunProblem::EmptyText;
    else if (command == Command::Encrypt && spaces == length)
        problem.kind = RunProblem::OnlySpaces;
    return problem;
}

RunProblem run(Command command, const QString &text, int width, int height, const QString &key) {
    const RunProblem problem = RunCheck::text(command, text);
    return problem.isNone() ? table(width, height, key) : problem;
}

} // namespace RunCheck
