#pragma once

#include <QtGlobal>

class QCommandLineParser;
class QString;

// The commands of the text mode.
enum class Verb { Encrypt, Decrypt, FindKey };

// The text mode's commands and options in one table, from which the command line is parsed and
// its help is written. A new command is a line in kCommands and a branch where its verb is run;
// a new option is a line in kOptions.
namespace Options {

// A set of commands, one bit each.
using Verbs = unsigned;
constexpr Verbs verbs(Verb verb) {
    return 1u << unsigned(verb);
}
constexpr Verbs kCipherVerbs = verbs(Verb::Encrypt) | verbs(Verb::Decrypt);

struct CommandEntry {
    const char *name;
    Verb verb;
    const char *help; // what it does, in Russian, marked for translation
};

struct OptionEntry {
    const char *name;      // the long name, without its dashes
    const char *valueName; // what the value is, in the help; nullptr for a switch
    const char *help;      // in Russian, marked for translation
    Verbs verbs;           // the commands that take it
    bool draws = false;    // whether it draws the window's grid, which needs a display platform
};

inline constexpr CommandEntry kCommands[] = {
    {"encrypt", Verb::Encrypt, QT_TRANSLATE_NOOP("TextMode", "зашифровать")},
    {"decrypt", Verb::Decrypt, QT_TRANSLATE_NOOP("TextMode", "расшифровать")},
    {"findkey", Verb::FindKey,
     QT_TRANSLATE_NOOP("TextMode", "найти ключ криптограммы и расшифровать её")},
};

inline constexpr OptionEntry kOptions[] = {
    {"key", QT_TRANSLATE_NOOP("TextMode", "ключ"),
     QT_TRANSLATE_NOOP("TextMode", "Ключ: неповторяющиеся символы, не больше стороны таблицы."),
     kCipherVerbs},
    {"width", "W",
     QT_TRANSLATE_NOOP("TextMode",
                       "Ширина таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kCipherVerbs},
    {"height", "H",
     QT_TRANSLATE_NOOP("TextMode",
                       "Высота таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kCipherVerbs},
    {"seed", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Зерно букв-заполнителей шифрования: одно зерно даёт одни и те же буквы. Без него зерно "
         "берётся от часов."),
     verbs(Verb::Encrypt)},
    {"steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "Перед результатом описать каждый шаг, по строке на шаг."),
     kCipherVerbs},
    {"pdf", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать раздаточный материал в PDF-файл: заголовок, каждый блок в четырёх таблицах "
         "(заполнена, после каждого прохода, прочитана; без ключа — в двух) и результат."),
     kCipherVerbs, true},
    {"all-steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "В PDF — каждый шаг с его пояснением, а не таблицы блоков."),
     kCipherVerbs},
    {"max-pages", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Наибольшее число страниц PDF, не меньше 1; по умолчанию 50. Раздаточный материал длиннее "
         "не пишется."),
     kCipherVerbs},
    {"png", QT_TRANSLATE_NOOP("TextMode", "папка"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать картинки шагов в папку, по файлу PNG на картинку, названному номерами её шагов "
         "(строк --steps): step-007.png, step-001-002.png. Папка, где уже есть картинки шагов, не "
         "годится."),
     kCipherVerbs, true},
    {"gif", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать прогон анимацией GIF: кадр на каждую картинку шагов, под таблицей предложения "
         "шагов; первый кадр — пустая таблица с текстом и ключом, последний, 3 с, — результат."),
     kCipherVerbs, true},
    {"frame-ms", QT_TRANSLATE_NOOP("TextMode", "мс"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Сколько миллисекунд держать кадр шага, от 20 до 60000; по умолчанию — пауза шага при "
         "начальной скорости окна."),
     kCipherVerbs},
    {"no-text", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "В GIF — без предложений шагов под таблицей."), kCipherVerbs},
    {"max-frames", "N",
     QT_TRANSLATE_NOOP("TextMode", "Наибольшее число кадров GIF, не меньше 1; по умолчанию 2000. "
                                   "Анимация длиннее не пишется."),
     kCipherVerbs},
    {"lang", "ru|en",
     QT_TRANSLATE_NOOP("TextMode", "Язык сообщений и справки, ru или en; без него — язык системы, "
                                   "как у окна."),
     kCipherVerbs | verbs(Verb::FindKey)},
    {"text-lang", QT_TRANSLATE_NOOP("TextMode", "язык"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Язык текста криптограммы, ru или en. Без него каждый кандидат читается на обоих языках."),
     verbs(Verb::FindKey)},
    {"length", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Искать ключ только этой длины, от 1 до 10; таблицы без ключа тогда не пробуются."),
     verbs(Verb::FindKey)},
    {"top", "K",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Вместо расшифровки перечислить K лучших кандидатов, от 1 до 100, по строке на каждого: "
         "оценка, ширина, высота, язык и ключ через табуляцию."),
     verbs(Verb::FindKey)},
};

// The command of that name, or nullptr.
const CommandEntry *command(const QString &name);

// The names of the commands in `which`, in the table's order: "encrypt или decrypt".
QString names(Verbs which);

// Whether `arguments` (argv's, the program's name first) give an option that draws the grid,
// before "--" ends the options.
bool drawsGrid(int argc, char **argv);

// Sets up `parser` with the table's options and positional arguments, the help and the version
// included.
void describe(QCommandLineParser &parser);

} // namespace Options
