#include "ParserWords.h"

#include <cstring>

namespace {

struct Words {
    const char *english;
    const char *russian;
};

const Words kWords[] = {
    {"Usage: %1", "Использование: %1"},
    {"Options:", "Параметры:"},
    {"Arguments:", "Аргументы:"},
    {"[options]", "[параметры]"},
    {"Displays help on commandline options.", "Показать справку по параметрам."},
    {"Displays help including Qt specific options.", "Показать справку вместе с параметрами Qt."},
    {"Displays version information.", "Показать версию программы."},
    {"Unknown option '%1'.", "Неизвестный параметр «%1»."},
    {"Unknown options: %1.", "Неизвестные параметры: %1."},
    {"Missing value after '%1'.", "После «%1» нет значения."},
    {"Unexpected value after '%1'.", "После «%1» не ждали значения."},
};

} // namespace

QString ParserWords::translate(const char *context, const char *sourceText, const char *,
                               int) const {
    if (std::strcmp(context, "QCommandLineParser") != 0)
        return QString();
    for (const Words &words : kWords) {
        if (std::strcmp(sourceText, words.english) == 0)
            return QString::fromUtf8(words.russian);
    }
    return QString();
}
