#pragma once

#include "cipher/Narration.h"
#include "cipher/Question.h"
#include "cipher/Step.h"
#include "window/Practice.h"

#include <QStringList>

// Every sentence the program can say on the narration line, with the widest arguments: a large
// block count, the last lines of a 10 × 10 table, a key of wide letters, and marks in the cells
// read out.
inline QStringList everySentence() {
    QStringList sentences{Narration::hint(), Narration::reviewHint(), Narration::onlySpacesHint(),
                          Practice::verdict(999, 1000)};
    for (int kind = Question::FirstLetterWritten; kind <= Question::LineMoved; ++kind) {
        for (const Line line : {Line::Columns, Line::Rows}) {
            Question question;
            question.kind = Question::Kind(kind);
            question.line = line;
            question.place = 10;
            sentences << question.text();
        }
    }
    const QStringList characters{QStringLiteral("Ж"),      QStringLiteral("Ю"),
                                 QStringLiteral("W"),      QStringLiteral("\u200c"),
                                 QStringLiteral("\u200b"), QString(QChar(0xfdd0)),
                                 QStringLiteral("»"),      QStringLiteral("\u05d0")};
    for (const Command command : {Command::Encrypt, Command::Decrypt}) {
        for (const int width : {10, 1}) {
            const RunShape run{command, 999999, width, 10};
            for (int kind = Step::BlockStarted; kind <= Step::BlockFinished; ++kind) {
                for (const QString &character : characters) {
                    for (const bool rows : {false, true}) {
                        Step step;
                        step.kind = Step::Kind(kind);
                        step.block = 999998;
                        step.row = step.column = step.from = 9;
                        step.line = rows ? Line::Rows : Line::Columns;
                        step.character = character;
                        step.padding = rows;
                        step.lineSoFar = character.repeated(10);
                        sentences << Narration::describe(run, step);
                        step.character.clear();
                        sentences << Narration::describe(run, step);
                    }
                }
            }
        }
    }
    return sentences;
}
