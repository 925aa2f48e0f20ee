#pragma once

#include <QTranslator>

// The words that QCommandLineParser writes itself, in the program's own wording and the
// interface's language: the headings of the help, the descriptions of the options it adds and its
// error messages, which quote in the interface's marks.
class ParserWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
};
