#include "ParserWords.h"

#include "Words.h"

#include <cstring>

namespace {

struct Words {
    const char *qt;      // as QCommandLineParser writes it
    const char *russian; // the program's, marked for translation
};

// Only the help is QCommandLineParser's: Request reads the command line and tells what is wrong.
const Words kWords[] = {
    {"Usage: %1", QT_TRANSLATE_NOOP("TextMode", "Использование: %1")},
    {"Options:", QT_TRANSLATE_NOOP("TextMode", "Параметры:")},
    {"Arguments:", QT_TRANSLATE_NOOP("TextMode", "Аргументы:")},
    {"[options]", QT_TRANSLATE_NOOP("TextMode", "[параметры]")},
    {"Displays help on commandline options.",
     QT_TRANSLATE_NOOP("TextMode", "Показать справку по параметрам.")},
    {"Displays help including Qt specific options.",
     QT_TRANSLATE_NOOP("TextMode", "Показать справку вместе с параметрами Qt для окна.")},
    {"Displays version information.", QT_TRANSLATE_NOOP("TextMode", "Показать версию программы.")},
};

} // namespace

QString ParserWords::translate(const char *context, const char *sourceText, const char *,
                               int) const {
    if (std::strcmp(context, "QCommandLineParser") != 0)
        return QString();
    for (const Words &words : kWords) {
        if (std::strcmp(sourceText, words.qt) == 0)
            return Say::tr(words.russian);
    }
    return QString();
}
