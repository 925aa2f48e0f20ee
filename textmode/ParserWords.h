#pragma once

#include <QTranslator>

// The words that QCommandLineParser writes itself into the help, in the program's own wording and
// the interface's language: its headings and the descriptions of the options it adds.
class ParserWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
};
