#pragma once

#include <QtGlobal>

class QCommandLineParser;
class QString;

// The commands of the text mode.
enum class Verb { Encrypt, Decrypt, FindKey, Exercise };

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
// The cipher commands' options that exercise takes as well.
constexpr Verbs kTaskVerbs = kCipherVerbs | verbs(Verb::Exercise);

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
    {"exercise", Verb::Exercise,
     QT_TRANSLATE_NOOP("TextMode",
                       "составить задания для класса, по тексту на строку, с ответами")},
};

inline constexpr OptionEntry kOptions[] = {
    {"key", QT_TRANSLATE_NOOP("TextMode", "ключ"),
     QT_TRANSLATE_NOOP("TextMode", "Ключ: неповторяющиеся символы, не больше стороны таблицы."),
     kTaskVerbs},
    {"width", "W",
     QT_TRANSLATE_NOOP("TextMode",
                       "Ширина таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kTaskVerbs},
    {"height", "H",
     QT_TRANSLATE_NOOP("TextMode",
                       "Высота таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kTaskVerbs},
    {"seed", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Зерно букв-заполнителей шифрования, а у exercise — и текстов, ключей и заполнителей "
         "заданий: одно зерно даёт одно и то же. Без него зерно берётся от часов."),
     verbs(Verb::Encrypt) | verbs(Verb::Exercise)},
    {"steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "Перед результатом описать каждый шаг, по строке на шаг."),
     kCipherVerbs},
    {"pdf", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать раздаточный материал в PDF-файл: заголовок, каждый блок в четырёх таблицах "
         "(заполнена, после каждого прохода, прочитана; без ключа — в двух) и результат. У "
         "exercise — листы заданий, каждый вариант с новой страницы."),
     kTaskVerbs, true},
    {"all-steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "В PDF — каждый шаг с его пояснением, а не таблицы блоков."),
     kCipherVerbs},
    {"max-pages", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Наибольшее число страниц PDF, не меньше 1; по умолчанию 50. Раздаточный материал длиннее "
         "не пишется."),
     kTaskVerbs},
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
     kTaskVerbs | verbs(Verb::FindKey)},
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
    {"command", "encrypt|decrypt|mixed",
     QT_TRANSLATE_NOOP("TextMode",
                       "Какие задания: encrypt — зашифровать текст, decrypt — расшифровать "
                       "криптограмму, mixed — то и другое по очереди; по умолчанию encrypt."),
     verbs(Verb::Exercise)},
    {"key-length", "N",
     QT_TRANSLATE_NOOP("TextMode",
                       "Длина ключей, которые тянутся для заданий, от 1 до 10; без неё и без --key "
                       "— от 3 до 6."),
     verbs(Verb::Exercise)},
    {"variants", "V",
     QT_TRANSLATE_NOOP("TextMode", "Число вариантов, от 1 до 200; по умолчанию 1."),
     verbs(Verb::Exercise)},
    {"tasks", "N",
     QT_TRANSLATE_NOOP("TextMode", "Число заданий в варианте, от 1 до 10; по умолчанию 2."),
     verbs(Verb::Exercise)},
    {"answers", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP("TextMode",
                       "Записать ответы в PDF-файл: по вариантам и заданиям ответ и таблицы "
                       "каждого блока, как в раздаточном материале."),
     verbs(Verb::Exercise), true},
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
