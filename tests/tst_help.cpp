// The user's help and the manual pages against the program: every option the text mode takes is
// told in each, the window's shortcuts in both help texts, and the two languages' help texts have
// the same sections; the package's changelog and the AppStream data know the same versions.
#include "textmode/Options.h"
#include "textmode/Request.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const char *const kRussianHelp = "packaging/help/help.ru.txt.in";
const char *const kEnglishHelp = "packaging/help/help.en.txt.in";

QString readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A file of the sources as it is read: a manual page without roff's escaped hyphens.
QString readSource(const QString &path) {
    return readFile(QStringLiteral(TARVELIN_SOURCE_DIR "/") + path)
        .replace(QLatin1String("\\-"), QLatin1String("-"));
}

// A file the build has made, configured with the version and its day.
QString readBuilt(const QString &path) {
    return readFile(QStringLiteral(TARVELIN_BINARY_DIR "/") + path);
}

bool tells(const QString &text, const QString &option) {
    const QRegularExpression alone(
        QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(option)));
    return text.contains(alone);
}

// The long options of the text mode: its table's, and those the parser adds of its own.
QStringList textModeOptions() {
    QSet<QString> names;
    for (const Options::OptionEntry &entry : Options::kOptions)
        names.insert(QStringLiteral("--") + QLatin1String(entry.name));
    QCommandLineParser parser;
    Options::describe(parser);
    const QRegularExpression longOption(QStringLiteral("--[a-z][a-z-]*"));
    for (const auto &match : longOption.globalMatch(parser.helpText()))
        names.insert(match.captured());
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// The section headings of a help text: lines underlined with dashes.
QStringList headings(const QString &text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList found;
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines[i - 1].isEmpty() && lines[i].size() == lines[i - 1].size() &&
            lines[i].count(QLatin1Char('-')) == lines[i].size())
            found.append(lines[i - 1]);
    }
    return found;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void everyOptionIsTold_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Russian help") << kRussianHelp;
        QTest::newRow("English help") << kEnglishHelp;
        QTest::newRow("English manual page") << "packaging/man/tarvelin.1.in";
        QTest::newRow("Russian manual page") << "packaging/man/tarvelin.ru.1.in";
    }
    void everyOptionIsTold() {
        QFETCH(QString, page);
        const QString text = readSource(page);
        QVERIFY2(!text.isEmpty(), qPrintable(page));
        const QStringList options = textModeOptions();
        QVERIFY(options.contains(QStringLiteral("--help-all")));
        for (const QString &option : options)
            QVERIFY2(tells(text, option), qPrintable(option));
        for (const Options::CommandEntry &entry : Options::kCommands)
            QVERIFY2(tells(text, QLatin1String(entry.name)), entry.name);
    }

    // --help-all is --help and Qt's own options for the window, and each manual page names each
    // of them.
    void helpAllAddsQtsOptions_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("English manual page") << "packaging/man/tarvelin.1.in";
        QTest::newRow("Russian manual page") << "packaging/man/tarvelin.ru.1.in";
    }
    void helpAllAddsQtsOptions() {
        QFETCH(QString, page);
        const QString help =
            Request::parse({QStringLiteral("tarvelin"), QStringLiteral("--help")}).help();
        const QString all =
            Request::parse({QStringLiteral("tarvelin"), QStringLiteral("--help-all")}).help();
        QVERIFY(all.startsWith(help));
        QStringList qtOptions;
        const QRegularExpression listed(QStringLiteral("^  (-[a-z]+)"),
                                        QRegularExpression::MultilineOption);
        for (const auto &match : listed.globalMatch(all.mid(help.size())))
            qtOptions.append(match.captured(1));
        QVERIFY2(qtOptions.size() >= 10, qPrintable(all.mid(help.size())));
        const QString text = readSource(page);
        for (const QString &option : qtOptions)
            QVERIFY2(tells(text, option), qPrintable(option));
    }

    // The keys the window answers to that no button shows.
    void shortcutsAreTold_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("stop") << "Esc";
        QTest::newRow("step back") << "Alt+←";
        QTest::newRow("step forward") << "Alt+→";
        QTest::newRow("the table's menu") << "Shift+F10";
        QTest::newRow("find the key") << "Ctrl+K";
        QTest::newRow("test yourself") << "Ctrl+T";
        QTest::newRow("zoom in") << "Ctrl+=";
        QTest::newRow("zoom in on the plus") << "Ctrl++";
        QTest::newRow("zoom out") << "Ctrl+−";
        QTest::newRow("normal size") << "Ctrl+0";
        QTest::newRow("full screen") << "F11";
    }
    void shortcutsAreTold() {
        QFETCH(QString, keys);
        for (const char *help : {kRussianHelp, kEnglishHelp})
            QVERIFY2(readSource(QLatin1String(help)).contains(keys), help);
    }

    // A reader who switches languages finds as many sections.
    void bothLanguagesHaveTheSameSections() {
        const QStringList russian = headings(readSource(QLatin1String(kRussianHelp)));
        const QStringList english = headings(readSource(QLatin1String(kEnglishHelp)));
        QVERIFY2(russian.size() >= 10, qPrintable(russian.join(QLatin1String(" | "))));
        QCOMPARE(english.size(), russian.size());
    }

    // Every version in the package's changelog is a release of the AppStream data, of the same
    // day and in the same order, the newest first.
    void everyChangelogEntryIsARelease() {
        const QString changelog = readSource(QStringLiteral("debian/changelog"));
        const auto lines = QRegularExpression::MultilineOption;
        const QRegularExpression entry(QStringLiteral("^tarvelin \\(([^)]+)\\)"), lines);
        const QRegularExpression signature(QStringLiteral("^ -- .+  (.+)$"), lines);
        QStringList versions;
        for (const auto &match : entry.globalMatch(changelog))
            versions.append(match.captured(1));
        QStringList days;
        for (const auto &match : signature.globalMatch(changelog))
            days.append(QDateTime::fromString(match.captured(1), Qt::RFC2822Date)
                            .date()
                            .toString(Qt::ISODate));
        QCOMPARE(days.size(), versions.size());
        QStringList entries;
        for (int i = 0; i < versions.size(); ++i)
            entries.append(versions[i] + QLatin1Char(' ') + days[i]);

        const QRegularExpression release(
            QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\""));
        QStringList releases;
        for (const auto &match :
             release.globalMatch(readBuilt(QStringLiteral("org.example.tarvelin.metainfo.xml"))))
            releases.append(match.captured(1) + QLatin1Char(' ') + match.captured(2));
        QVERIFY(!entries.isEmpty());
        QCOMPARE(releases, entries);
    }
};

QTEST_GUILESS_MAIN(HelpTest)
#include "tst_help.moc"
