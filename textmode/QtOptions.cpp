#include "QtOptions.h"

#include "Words.h"

#include <QStringList>

#include <algorithm>

namespace {

using QtOptions::Entry;

constexpr Entry kEntries[] = {
    {"platform", QT_TRANSLATE_NOOP("TextMode", "платформа"), true, false,
     QT_TRANSLATE_NOOP("TextMode",
                       "Платформа Qt, на которой открывается окно: xcb, wayland, offscreen…")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("TextMode", "папка"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Папка, где Qt ищет модули платформ.")},
    {"platformtheme", QT_TRANSLATE_NOOP("TextMode", "тема"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Тема платформы Qt.")},
    {"plugin", QT_TRANSLATE_NOOP("TextMode", "модуль"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Ещё один модуль ввода Qt.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("TextMode", "геометрия"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Размер и место окна, например 900x700+0+0.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("TextMode", "файл"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Значок окна.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("TextMode", "заголовок"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Заголовок окна.")},
    {"session", QT_TRANSLATE_NOOP("TextMode", "сеанс"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Сеанс, который восстанавливает менеджер сеансов.")},
    {"display", QT_TRANSLATE_NOOP("TextMode", "экран"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "Экран X11, например :0.")},
    {"geometry", QT_TRANSLATE_NOOP("TextMode", "геометрия"), true, false,
     QT_TRANSLATE_NOOP("TextMode", "То же, что -qwindowgeometry, на X11.")},
    {"style", QT_TRANSLATE_NOOP("TextMode", "стиль"), true, true,
     QT_TRANSLATE_NOOP("TextMode",
                       "Стиль виджетов Qt; окно программы всё равно рисуется в своём тёмном.")},
    {"stylesheet", QT_TRANSLATE_NOOP("TextMode", "файл"), true, true,
     QT_TRANSLATE_NOOP("TextMode", "Таблица стилей Qt для окна.")},
    {"qmljsdebugger", QT_TRANSLATE_NOOP("TextMode", "порт"), false, true,
     QT_TRANSLATE_NOOP("TextMode", "Отладчик QML; в окне программы QML нет.")},
    {"reverse", nullptr, false, false,
     QT_TRANSLATE_NOOP("TextMode", "Окно в раскладке справа налево.")},
    {"widgetcount", nullptr, false, false,
     QT_TRANSLATE_NOOP("TextMode", "В конце сказать, сколько виджетов было и осталось.")},
    {"nograb", nullptr, false, false,
     QT_TRANSLATE_NOOP("TextMode", "Никогда не захватывать мышь и клавиатуру (X11).")},
    {"dograb", nullptr, false, false,
     QT_TRANSLATE_NOOP("TextMode", "Захватывать их и под отладчиком (X11).")},
    {"sync", nullptr, false, false,
     QT_TRANSLATE_NOOP("TextMode", "Говорить с X11 синхронно, для отладки.")},
};

// How wide the help's lines are, as QCommandLineParser writes them.
constexpr int kLineWidth = 79;

// `text` cut into lines at spaces, none wider than `width` unless a word is.
QStringList wrapped(const QString &text, int width) {
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines.append(line);
    return lines;
}

} // namespace

namespace QtOptions {

int at(const QStringList &arguments, qsizetype i) {
    QString argument = arguments.at(i);
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    argument.remove(0, argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    for (const Entry &entry : kEntries) {
        if (equals < 0 && argument == QLatin1String(entry.name))
            return entry.nextValue ? int(std::min<qsizetype>(2, arguments.size() - i)) : 1;
        if (equals >= 0 && entry.joinedValue && argument.left(equals) == QLatin1String(entry.name))
            return 1;
    }
    return 0;
}

QString help() {
    QStringList names;
    for (const Entry &entry : kEntries) {
        QString name = QStringLiteral("  -") + QLatin1String(entry.name);
        if (entry.valueName)
            name += (entry.nextValue ? QStringLiteral(" <%1>") : QStringLiteral("=<%1>"))
                        .arg(Say::tr(entry.valueName));
        names.append(name);
    }
    int column = 0;
    for (const QString &name : names)
        column = std::max(column, int(name.size()) + 2);
    QString text = Say::tr("Параметры Qt для окна, без команды:") + QLatin1Char('\n');
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        const QStringList lines = wrapped(Say::tr(kEntries[i].help), kLineWidth - column);
        text += names[int(i)].leftJustified(column) + lines.first() + QLatin1Char('\n');
        for (const QString &line : lines.mid(1))
            text += QString(column, QLatin1Char(' ')) + line + QLatin1Char('\n');
    }
    return text;
}

} // namespace QtOptions
