#pragma once

#include "Given.h"

#include "cipher/Table.h"
#include "cryptanalysis/KeyFinder.h"
#include "paper/Animation.h"
#include "worksheet/Worksheet.h"

#include <QtGlobal>

#include <limits>
#include <variant>

class QCommandLineParser;
class QString;

// The commands of the text mode.
enum class Verb { Encrypt, Decrypt, FindKey, Exercise };

// The text mode's commands and options in one table, from which the command line is parsed into
// a Request and its help is written. A new command is a line in kCommands and a branch where its
// verb is run. A new option is a field of Given, a line in kOptions that binds its name, help,
// commands and field (and a number's range, a choice's words), and the code that uses the field.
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

// Where an option's value goes, which is also how it is read: a switch, a text (a name that is
// absent and a name that is empty differ), a whole number within the line's range, the
// interface's language (ru or en, case aside), or one of the words of the line's value name.
using Field =
    std::variant<bool Given::*, QString Given::*, std::optional<QString> Given::*,
                 std::optional<int> Given::*, std::optional<quint32> Given::*,
                 std::optional<Language::Choice> Given::*, std::optional<Worksheet::Kinds> Given::*,
                 std::optional<Fillers> Given::*>;

enum Flag : unsigned {
    kDraws = 1,   // it draws the window's grid, which needs a display platform
    kRepeats = 2, // it may be given more than once, the last value counting; else that is refused
};

struct OptionEntry {
    const char *name;      // the long name, without its dashes
    const char *valueName; // what the value is, in the help; nullptr for a switch; a choice's
                           // words, "|" between them, in the order of its enumeration
    const char *help;      // in Russian, marked for translation
    Verbs verbs;           // the commands that take it
    Field field;
    // What is said of a value that is not one: for a number %1 and %2 its range and %3 the value,
    // for a language or a choice %1 the value. In Russian, marked for translation.
    const char *refusal = nullptr;
    qint64 low = 0; // a number's range
    qint64 high = 0;
    unsigned flags = 0;
};

constexpr qint64 kMostInt = std::numeric_limits<int>::max();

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
     kTaskVerbs, &Given::key},
    {"width", "W",
     QT_TRANSLATE_NOOP("TextMode",
                       "Ширина таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kTaskVerbs, &Given::width,
     QT_TRANSLATE_NOOP("TextMode",
                       "Ширина таблицы должна быть целым числом от %1 до %2, а не «%3»."),
     1, Table::kMaxSide},
    {"height", "H",
     QT_TRANSLATE_NOOP("TextMode",
                       "Высота таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
     kTaskVerbs, &Given::height,
     QT_TRANSLATE_NOOP("TextMode",
                       "Высота таблицы должна быть целым числом от %1 до %2, а не «%3»."),
     1, Table::kMaxSide},
    {"seed", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Зерно букв-заполнителей шифрования, а у exercise — и текстов, ключей и заполнителей "
         "заданий: одно зерно даёт одно и то же. Без него зерно берётся от часов."),
     verbs(Verb::Encrypt) | verbs(Verb::Exercise), &Given::seed,
     QT_TRANSLATE_NOOP("TextMode", "Зерно должно быть целым числом от %1 до %2, а не «%3»."), 0,
     std::numeric_limits<quint32>::max()},
    {"steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "Перед результатом описать каждый шаг, по строке на шаг."),
     kCipherVerbs, &Given::steps},
    {"pdf", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать раздаточный материал в PDF-файл: заголовок, каждый блок в четырёх таблицах "
         "(заполнена, после каждого прохода, прочитана; без ключа — в двух) и результат. У "
         "exercise — листы заданий, каждый вариант с новой страницы."),
     kTaskVerbs, &Given::pdf, nullptr, 0, 0, kDraws},
    {"all-steps", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "В PDF — каждый шаг с его пояснением, а не таблицы блоков."),
     kCipherVerbs, &Given::allSteps},
    {"max-pages", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Наибольшее число страниц PDF, не меньше 1; по умолчанию 50. Раздаточный материал длиннее "
         "не пишется."),
     kTaskVerbs, &Given::maxPages,
     QT_TRANSLATE_NOOP("TextMode",
                       "Число страниц должно быть целым числом от %1 до %2, а не «%3»."),
     1, kMostInt},
    {"png", QT_TRANSLATE_NOOP("TextMode", "папка"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать картинки шагов в папку, по файлу PNG на картинку, названному номерами её шагов "
         "(строк --steps): step-007.png, step-001-002.png. Папка, где уже есть картинки шагов, не "
         "годится."),
     kCipherVerbs, &Given::png, nullptr, 0, 0, kDraws},
    {"gif", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать прогон анимацией GIF: кадр на каждую картинку шагов, под таблицей предложения "
         "шагов; первый кадр — пустая таблица с текстом и ключом, последний, 3 с, — результат."),
     kCipherVerbs, &Given::gif, nullptr, 0, 0, kDraws},
    {"frame-ms", QT_TRANSLATE_NOOP("TextMode", "мс"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Сколько миллисекунд держать кадр шага, от 20 до 60000; по умолчанию — пауза шага при "
         "начальной скорости окна."),
     kCipherVerbs, &Given::frameMs,
     QT_TRANSLATE_NOOP("TextMode", "Кадр держится целое число миллисекунд от %1 до %2, а не «%3»."),
     Paper::kShortestFrame, Paper::kLongestFrame},
    {"no-text", nullptr,
     QT_TRANSLATE_NOOP("TextMode", "В GIF — без предложений шагов под таблицей."), kCipherVerbs,
     &Given::noText},
    {"max-frames", "N",
     QT_TRANSLATE_NOOP("TextMode", "Наибольшее число кадров GIF, не меньше 1; по умолчанию 2000. "
                                   "Анимация длиннее не пишется."),
     kCipherVerbs, &Given::maxFrames,
     QT_TRANSLATE_NOOP("TextMode", "Число кадров должно быть целым числом от %1 до %2, а не «%3»."),
     1, kMostInt},
    {"lang", "ru|en",
     QT_TRANSLATE_NOOP("TextMode", "Язык сообщений и справки, ru или en; без него — язык системы, "
                                   "как у окна."),
     kTaskVerbs | verbs(Verb::FindKey), &Given::lang,
     QT_TRANSLATE_NOOP("TextMode", "Язык сообщений задаётся как ru или en, а не «%1».")},
    {"text-lang", QT_TRANSLATE_NOOP("TextMode", "язык"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Язык текста криптограммы, ru или en. Без него каждый кандидат читается на обоих языках."),
     verbs(Verb::FindKey), &Given::textLang,
     QT_TRANSLATE_NOOP("TextMode", "Язык текста задаётся как ru или en, а не «%1».")},
    {"length", "N",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Искать ключ только этой длины, от 1 до 10; таблицы без ключа тогда не пробуются."),
     verbs(Verb::FindKey), &Given::length,
     QT_TRANSLATE_NOOP("TextMode", "Длина ключа должна быть целым числом от %1 до %2, а не «%3»."),
     1, Table::kMaxSide},
    {"top", "K",
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Вместо расшифровки перечислить K лучших кандидатов, от 1 до 100, по строке на каждого: "
         "оценка, ширина, высота, язык и ключ через табуляцию."),
     verbs(Verb::FindKey), &Given::top,
     QT_TRANSLATE_NOOP("TextMode",
                       "Число кандидатов должно быть целым числом от %1 до %2, а не «%3»."),
     1, KeyFinder::kMaxKeep},
    {"command", "encrypt|decrypt|mixed",
     QT_TRANSLATE_NOOP("TextMode",
                       "Какие задания: encrypt — зашифровать текст, decrypt — расшифровать "
                       "криптограмму, mixed — то и другое по очереди; по умолчанию encrypt."),
     verbs(Verb::Exercise), &Given::tasksOf,
     QT_TRANSLATE_NOOP("TextMode", "Задания задаются как encrypt, decrypt или mixed, а не «%1».")},
    {"key-length", "N",
     QT_TRANSLATE_NOOP("TextMode",
                       "Длина ключей, которые тянутся для заданий, от 1 до 10; без неё и без --key "
                       "— от 3 до 6."),
     verbs(Verb::Exercise), &Given::keyLength,
     QT_TRANSLATE_NOOP("TextMode", "Длина ключа должна быть целым числом от %1 до %2, а не «%3»."),
     1, Table::kMaxSide},
    {"variants", "V",
     QT_TRANSLATE_NOOP("TextMode", "Число вариантов, от 1 до 200; по умолчанию 1."),
     verbs(Verb::Exercise), &Given::variants,
     QT_TRANSLATE_NOOP("TextMode", "Вариантов (--variants) может быть от %1 до %2, а не «%3»."), 1,
     Worksheet::kMaxVariants},
    {"tasks", "N",
     QT_TRANSLATE_NOOP("TextMode", "Число заданий в варианте, от 1 до 10; по умолчанию 2."),
     verbs(Verb::Exercise), &Given::tasks,
     QT_TRANSLATE_NOOP("TextMode",
                       "Заданий в варианте (--tasks) может быть от %1 до %2, а не «%3»."),
     1, Worksheet::kMaxTasks},
    {"answers", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP("TextMode",
                       "Записать ответы в PDF-файл: по вариантам и заданиям ответ и таблицы "
                       "каждого блока, как в раздаточном материале."),
     verbs(Verb::Exercise), &Given::answers, nullptr, 0, 0, kDraws},
    {"fillers", "cyrillic|latin",
     QT_TRANSLATE_NOOP("TextMode",
                       "Буквы-заполнители: cyrillic — от «а» до «ш», latin — от «a» до «y». По "
                       "умолчанию кириллица, а у exercise на английском (--lang en) — латиница."),
     verbs(Verb::Encrypt) | verbs(Verb::Exercise), &Given::fillers,
     QT_TRANSLATE_NOOP("TextMode", "Заполнители задаются как cyrillic или latin, а не «%1».")},
    {"moodle", QT_TRANSLATE_NOOP("TextMode", "файл"),
     QT_TRANSLATE_NOOP(
         "TextMode",
         "Записать те же варианты файлом вопросов Moodle XML: категория по имени листа заданий, "
         "по вопросу «короткий ответ» на вариант и задание, с учётом регистра. Пишется вместе с "
         "листами: всё или ничего."),
     verbs(Verb::Exercise), &Given::moodle},
};

// The command of that name, or nullptr.
const CommandEntry *command(const QString &name);

// The names of the commands in `which`, in the table's order: "encrypt или decrypt".
QString names(Verbs which);

// Sets up `parser` with the table's options and positional arguments, the help and the version
// included.
void describe(QCommandLineParser &parser);

} // namespace Options
