// The interface in each of its languages: the choice of it, the window's texts, Qt's own words,
// and captions that keep clear of their fields.
#include "WindowFixture.h"

#include "fields/FieldMenu.h"
#include "i18n/Language.h"
#include "window/LocalFileList.h"
#include "window/NameOnlyIcons.h"

#include <QContextMenuEvent>
#include <QFileSystemModel>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language::Choice)

class LanguageTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() {
        closeWindow();
        Language::install(Language::Choice::Russian);
    }

    // English when the user's first interface language is English; Russian otherwise, in the C
    // locale too; a name asked for overrides both.
    void followsTheSystemUnlessAsked_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<Language::Choice>("choice");
        const auto en = Language::Choice::English;
        const auto ru = Language::Choice::Russian;
        QTest::newRow("English") << QStringList{"en-US", "ru-RU"} << "" << en;
        QTest::newRow("British") << QStringList{"en-GB"} << "" << en;
        QTest::newRow("Russian") << QStringList{"ru-RU", "en-US"} << "" << ru;
        QTest::newRow("C locale") << QStringList{"C"} << "" << ru;
        QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "" << ru;
        QTest::newRow("asked for Russian") << QStringList{"en-US"} << "RU" << ru;
        QTest::newRow("asked for English") << QStringList{"ru-RU"} << "en" << en;
    }
    void followsTheSystemUnlessAsked() {
        QFETCH(QStringList, system);
        QFETCH(QString, asked);
        QFETCH(Language::Choice, choice);
        const Language::Choice found =
            Language::named(asked).value_or(Language::fromSystem(system));
        QCOMPARE(found, choice);
    }

    // A few controls' texts, Qt's own words in a text field's menu, and every caption clear of
    // its field, in each language.
    void theWindowSpeaksTheLanguage_data() {
        QTest::addColumn<Language::Choice>("language");
        QTest::addColumn<QStringList>("texts"); // the title, encrypt, exit, the source's caption
        QTest::addColumn<QString>("undo");      // a text field's menu's first item
        QTest::newRow("Russian") << Language::Choice::Russian
                                 << QStringList{"Тарвелин", "Шифровать", "Выход", "Исходный текст"}
                                 << "&Отменить действие";
        QTest::newRow("English") << Language::Choice::English
                                 << QStringList{"Tarvelin", "Encrypt", "Exit", "Source text"}
                                 << "&Undo";
    }
    void theWindowSpeaksTheLanguage() {
        QFETCH(Language::Choice, language);
        QFETCH(QStringList, texts);
        QFETCH(QString, undo);
        Language::install(language);
        QVERIFY(openWindow());
        QCOMPARE(form->windowTitle(), texts.at(0));
        QCOMPARE(button("Button1")->text(), texts.at(1));
        QCOMPARE(button("Button3")->text(), texts.at(2));
        QCOMPARE(caption("Label4"), texts.at(3));

        CodeUnitEdit *source = field("Normal_str");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                source->viewport()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(source->viewport(), &event);
        QMenu *menu = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<QMenu *>(widget); shown && shown->isVisible())
                menu = shown;
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0), undo);
        menu->close();

        // Each caption ends before its control begins.
        const std::pair<const char *, const char *> captions[] = {
            {"Label4", "Normal_str"},
            {"label_key", "encode_key"},
            {"Label7", "decode_key"},
            {"label11", "matrix_y"},
            {"Label3", "Animation_speed_value"}};
        for (const auto &[name, control] : captions) {
            auto *label = get<QLabel>(name);
            const int ink = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(label->x() + ink + 2 <= get<QWidget>(control)->x(), name);
        }
    }

    // Qt's own formats follow the interface, whatever the system's locale (the suite runs under
    // LANG=C.UTF-8): sizes, dates and the kinds of files in a file dialog's list.
    void qtFormatsFollowTheLanguage_data() {
        QTest::addColumn<Language::Choice>("language");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<QString>("size"); // of 17 bytes
        QTest::addColumn<QString>("folder");
        QTest::newRow("Russian") << Language::Choice::Russian << QLocale::Russian << "17 байты"
                                 << "Папка";
        QTest::newRow("English") << Language::Choice::English << QLocale::English << "17 bytes"
                                 << "Folder";
    }
    void qtFormatsFollowTheLanguage() {
        QFETCH(Language::Choice, language);
        QFETCH(QLocale::Language, locale);
        QFETCH(QString, size);
        QFETCH(QString, folder);
        Language::install(language);
        QCOMPARE(QLocale().language(), locale);

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("seventeen bytes!\n") == 17);
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFileSystemModel files;
        files.setIconProvider(&NameOnlyIcons::shared());
        const QModelIndex root = files.setRootPath(dir.path());
        QTRY_COMPARE(files.rowCount(root), 2);
        LocalFileList list;
        list.setSourceModel(&files);
        const auto shown = [&](const QString &name, int column) {
            const QModelIndex entry = files.index(dir.filePath(name), column);
            return list.mapFromSource(entry).data().toString();
        };
        QCOMPARE(shown(QStringLiteral("a.pdf"), LocalFileList::Size), size);
        QCOMPARE(shown(QStringLiteral("sub"), LocalFileList::Type), folder);
        QCOMPARE(shown(QStringLiteral("a.pdf"), LocalFileList::Modified),
                 QLocale().toString(QFileInfo(file).lastModified(), QLocale::ShortFormat));
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
