#include "Question.h"

#include "Script.h"

namespace {

bool isLastCell(const Script &script, const Step &step) {
    return step.column == script.width() - 1 && step.row == script.height() - 1;
}

} // namespace

QString Question::text() const {
    switch (kind) {
    case FirstLetterWritten:
        return tr("Куда будет записана первая буква блока?");
    case LetterWritten:
        return tr("Куда будет записана следующая буква криптограммы?");
    case LetterRead:
        return tr("Какая буква будет прочитана следующей?");
    case FirstLetterRead:
        return tr("Какая буква блока будет прочитана первой?");
    case LineMoved:
        break;
    }
    return line == Line::Columns ? tr("Какой столбец встанет на место %1?").arg(place)
                                 : tr("Какая строка встанет на место %1?").arg(place);
}

std::optional<Question> Question::before(const Script &script, const Step &step) {
    const bool encrypting = script.command() == Command::Encrypt;
    Question question;
    switch (step.kind) {
    case Step::CellWritten:
        if (encrypting && (step.column != 0 || step.row != 0))
            return std::nullopt; // the rest of the text follows it row by row
        question.kind = encrypting ? FirstLetterWritten : LetterWritten;
        break;
    case Step::CellRead:
        if (!encrypting && (step.column != 0 || step.row != 0))
            return std::nullopt; // the text is read on row by row
        question.kind = encrypting ? LetterRead : FirstLetterRead;
        break;
    case Step::LineHighlighted: {
        // The lines placed so far in this pass are out of the choice: the last place has one.
        // A copying pass may have hidden the line asked for under another (see Passes).
        const int to = step.line == Line::Columns ? step.column : step.row;
        if (script.key().size() - to < 2 || !step.swap)
            return std::nullopt;
        question.kind = LineMoved;
        question.line = step.line;
        question.place = to + 1;
        for (int along = 0;
             along < (step.line == Line::Columns ? script.gridRows() : script.gridColumns());
             ++along)
            question.answer.append(step.line == Line::Columns ? QPoint(step.from, along)
                                                              : QPoint(along, step.from));
        return question;
    }
    default:
        return std::nullopt;
    }
    // A cell of a table's last: nothing else is left to choose.
    if (isLastCell(script, step))
        return std::nullopt;
    question.answer = {QPoint(step.column, step.row)};
    return question;
}
