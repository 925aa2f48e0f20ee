// A run on paper: the handout in PDF, the pictures of the steps, and the grid's menu that saves
// them from the window.
#include "PauseRecorder.h"

#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "files/Files.h"
#include "grid/GridModel.h"
#include "i18n/Language.h"
#include "look/GridPainter.h"
#include "look/Palette.h"
#include "paper/Handout.h"
#include "paper/StepPictures.h"
#include "player/Player.h"
#include "player/StepCursor.h"
#include "window/MainWindow.h"
#include "window/NameOnlyIcons.h"
#include "window/NarrationLine.h"
#include "window/PaperMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

std::shared_ptr<const Script> script(Command command, const QString &text, int width, int height,
                                     const QString &key) {
    Padding padding(3);
    return std::make_shared<const Script>(command, text, width, height, key, padding);
}

QString withoutSpaces(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The text of a PDF file as pdftotext reads it, or nothing where pdftotext is missing.
std::optional<QString> pdfText(const QString &file) {
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(reader,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray contents(const QString &file) {
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// The run's views: the steps that the next one follows at once shown with the one after them.
int viewCount(const std::shared_ptr<const Script> &run) {
    GridModel cells(run->gridColumns(), run->gridRows());
    StepCursor cursor(run, cells);
    int views = 0;
    while (!cursor.nextView().isEmpty())
        ++views;
    return views;
}

// Checks that the file is a PDF drawn without pictures and, where pdftotext can read it, that it
// holds the title, each block in order with its four sentences, and the result, as text.
void checkSummaryText(const QString &file, const std::shared_ptr<const Script> &run) {
    const QByteArray pdf = contents(file);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const std::optional<QString> text = pdfText(file);
    if (!text)
        return; // no pdftotext to read it with
    const QString read = withoutSpaces(*text);
    QVERIFY(read.startsWith(run->command() == Command::Encrypt ? QStringLiteral("Шифрование")
                                                               : QStringLiteral("Расшифрование")));
    const RunShape shape{run->command(), run->blockCount(), run->width(), run->height(),
                         run->keyed()};
    qsizetype at = 0;
    for (int block = 0; block < run->blockCount(); ++block) {
        const qsizetype heading =
            read.indexOf(QStringLiteral("Блок%1из%2").arg(block + 1).arg(run->blockCount()), at);
        QVERIFY(heading >= at);
        at = heading + 1;
        QString output;
        for (const Step &step : run->steps(block))
            output += step.output;
        for (const SummaryStage stage : {SummaryStage::Filled, SummaryStage::FirstPass,
                                         SummaryStage::SecondPass, SummaryStage::ReadOut}) {
            const QString sentence = withoutSpaces(Narration::summary(shape, stage, output));
            if (run->keyed() || stage == SummaryStage::Filled || stage == SummaryStage::ReadOut)
                QVERIFY2(read.contains(sentence), qPrintable(sentence));
        }
    }
    QVERIFY(read.contains(QStringLiteral("Результат:") +
                          withoutSpaces(Printable::visible(run->result()))));
}

#ifndef Q_OS_WIN
// The most bytes a file of this process may hold while it stands: a write past them fails, as
// on a full disk, instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_was);
        rlimit limit = m_was;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_was); }

private:
    rlimit m_was{};
};
#endif

QStringList pictures(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

} // namespace

class PaperTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // A summary is text and lines, in order; marks are named as everywhere else.
    void summary_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::newRow("a keyed encryption on 4 × 4")
            << true << QStringLiteral("привет мир") << 4 << 4 << QStringLiteral("ключ");
        QTest::newRow("a decryption of two blocks with a line feed")
            << false << QStringLiteral("шифр\nмой") << 3 << 2 << QString();
        QTest::newRow("a direction override")
            << true << QStringLiteral("аб\u202eвг") << 2 << 2 << QStringLiteral("ба");
    }
    void summary() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        const auto run =
            script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key);
        const QString file = dir.filePath(QStringLiteral("summary.pdf"));
        QCOMPARE(Paper::writeHandout(run, Paper::Detail::Summary, file), QString());
        checkSummaryText(file, run);
    }

    // The sizes a teacher meets: a handout stays small, one page holds a 10 × 10 block's summary,
    // and every step of it stays a few pages and bytes.
    void sizes_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("detail");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("kilobytes");
        QTest::newRow("26 letters on 4 × 4")
            << 26 << "ключ" << int(Paper::Detail::Summary) << 1 << 100;
        QTest::newRow("100 characters on 10 × 10")
            << 100 << "ЖШЩЮЫМДФЭЯ" << int(Paper::Detail::Summary) << 1 << 300;
        QTest::newRow("every step of them")
            << 100 << "ЖШЩЮЫМДФЭЯ" << int(Paper::Detail::EveryStep) << 30 << 2000;
    }
    void sizes() {
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(int, detail);
        QFETCH(int, pages);
        QFETCH(int, kilobytes);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'а' + i % 32);
        const auto run = script(Command::Encrypt, text, int(key.size()), int(key.size()), key);
        const QString file = dir.filePath(QStringLiteral("size.pdf"));
        QCOMPARE(Paper::writeHandout(run, Paper::Detail(detail), file), QString());
        const QByteArray pdf = contents(file);
        const int planned = Paper::handoutPages(run, Paper::Detail(detail));
        QVERIFY2(planned <= pages, qPrintable(QString::number(planned)));
        QCOMPARE(int(pdf.count("/Type /Page\n")), planned);
        QVERIFY2(pdf.size() <= kilobytes * 1000, qPrintable(QString::number(pdf.size())));
        QVERIFY(!pdf.contains("/Subtype /Image"));
    }

    // A file that cannot be written whole leaves nothing, and says why in the program's words:
    // no folder, a full device, a folder in the way, no name.
    void aHandoutThatCannotBeWritten_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder")
            << dir.filePath(QStringLiteral("no/such/folder/h.pdf")) << "нет такой папки";
        QTest::newRow("a full device") << QStringLiteral("/dev/full") << "на диске нет места";
        QTest::newRow("a folder") << dir.path() << "это папка";
        QTest::newRow("no name") << QString() << "имя файла пусто";
    }
    void aHandoutThatCannotBeWritten() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        if (file.startsWith(QLatin1String("/dev/")) && !QFile::exists(file))
            QSKIP("no such device here");
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries);
        const auto run = script(Command::Encrypt, QStringLiteral("абвгд"), 2, 2, QString());
        QCOMPARE(Paper::writeHandout(run, Paper::Detail::Summary, file),
                 Paper::cannotWrite(file, reason));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries), before);
        if (file.startsWith(QLatin1String("/dev/")))
            QVERIFY(!QFileInfo(file).isFile()); // the device is still there
    }

    // A reason reads as part of the sentence it ends: the program's own words for what users
    // meet, in the interface's language; the system's words for the rest, lower-case where the
    // language writes it so, without a full stop, its words unchanged.
    void reasonsReadAsSentences_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("reading");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full disk") << false << ENOSPC << false << "на диске нет места";
        QTest::newRow("a full disk, in English") << true << ENOSPC << false << "the disk is full";
        QTest::newRow("a missing folder") << false << ENOENT << false << "нет такой папки";
        QTest::newRow("a missing file") << false << ENOENT << true << "такого файла нет";
        QTest::newRow("no access, in English") << true << EACCES << false << "access is denied";
        QTest::newRow("a name the system takes for none")
            << false << EINVAL << false << "система не принимает такое имя";
        QTest::newRow("a device that is not there")
            << true << ENXIO << false << "there is no such device";
        QTest::newRow("the rest: the system's words")
            << false << EMLINK << false
            << Files::inSentence(QString::fromLocal8Bit(strerror(EMLINK)));
    }
    void reasonsReadAsSentences() {
        QFETCH(bool, english);
        QFETCH(int, error);
        QFETCH(bool, reading);
        QFETCH(QString, reason);
        Language::install(english ? Language::Choice::English : Language::Choice::Russian);
        const QString told =
            Files::reason(error, reading ? Files::Use::Reading : Files::Use::Writing);
        Language::install(Language::Choice::Russian);
        QCOMPARE(told, reason);
    }

    void theSystemsWordsInMidSentence_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("inSentence");
        QTest::newRow("a capital first") << "No space left on device"
                                         << "no space left on device";
        QTest::newRow("full stops, twice") << "Path not found.."
                                           << "path not found";
        QTest::newRow("a word in capitals") << "I/O error"
                                            << "I/O error";
        QTest::newRow("a name") << "QSaveFile cannot open"
                                << "QSaveFile cannot open";
        QTest::newRow("Russian") << "Нет места на устройстве."
                                 << "нет места на устройстве";
    }
    void theSystemsWordsInMidSentence() {
        QFETCH(QString, words);
        QFETCH(QString, inSentence);
        const QString system = QLocale::system().uiLanguages().value(0);
        if (!system.startsWith(QLatin1String("en")) && !system.startsWith(QLatin1String("ru")) &&
            system != QLatin1String("C"))
            QSKIP("the system speaks a language that may write its nouns in capitals");
        QCOMPARE(Files::inSentence(words), inSentence);
    }

    // A new file is made only where nothing stands: never through a link, one to nowhere
    // included, nor over a file.
    void aNewFileNeverWritesThroughANameThatStands_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file") << "file";
#ifndef Q_OS_WIN
        QTest::newRow("a link to nowhere") << "link";
#endif
    }
    void aNewFileNeverWritesThroughANameThatStands() {
        QFETCH(QString, kind);
        const QString name = dir.filePath(QStringLiteral("standing-") + kind);
        const QString nowhere = dir.filePath(QStringLiteral("nowhere"));
        if (kind == QLatin1String("file")) {
            QFile earlier(name);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        } else {
            QVERIFY(QFile::link(nowhere, name));
        }
        Files::SystemFile file;
        QVERIFY(!file.create(name));
        QCOMPARE(file.error(), EEXIST);
        QVERIFY(!QFile::exists(nowhere));
        if (kind == QLatin1String("file"))
            QCOMPARE(contents(name), QByteArray("earlier"));
    }

    // One picture for each view, named by its steps, twice the window's size, in its colours; a
    // folder that holds another run's pictures is refused.
    void stepPictures() {
        const auto run =
            script(Command::Encrypt, QStringLiteral("абвгд"), 3, 3, QStringLiteral("ба"));
        const QString folder = dir.filePath(QStringLiteral("new/pictures"));
        QCOMPARE(Paper::writeStepPictures(run, folder), QString());
        const QStringList names = pictures(folder);
        QCOMPARE(names.size(), viewCount(run));
        // The block's start is shown with the first cell written.
        QCOMPARE(names.first(), QStringLiteral("step-001-002.png"));
        const QSize size(4 * 45 * 2, 4 * 30 * 2);
        const QImage first(QDir(folder).filePath(names.first()));
        QCOMPARE(first.size(), size);
        const QPoint inFirstCell(8, 8);
        QCOMPARE(first.pixelColor(inFirstCell), Palette::dark().color(QPalette::Highlight));
        const QImage last(QDir(folder).filePath(names.last()));
        QCOMPARE(last.pixelColor(inFirstCell), Palette::dark().color(QPalette::Base));

        QVERIFY(!Paper::writeStepPictures(run, folder).isEmpty());
        QCOMPARE(pictures(folder), names);
    }

#ifndef Q_OS_WIN
    // Pictures that cannot all be written, as on a full disk, leave none, and say so: here each
    // file may grow to a few KiB only, as the system enforces with every write. The window's
    // message says the same.
    void picturesThatCannotAllBeWrittenLeaveNone_data() {
        QTest::addColumn<bool>("window");
        QTest::newRow("written directly") << false;
        QTest::newRow("saved from the window") << true;
    }
    void picturesThatCannotAllBeWrittenLeaveNone() {
        QFETCH(bool, window);
        const auto run =
            script(Command::Encrypt, QString(60, QChar(u'ж')), 8, 8, QStringLiteral("ЖШЩЮЫМДФ"));
        const QString folder =
            dir.filePath(QStringLiteral("limited-%1").arg(window ? "window" : "direct"));
        QString error;
        QStringList left;
        {
            const FileSizeLimit limit(6000);
            if (window) {
                MainWindow form;
                auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
                QSignalSpy saved(menu, &PaperMenu::finished);
                menu->savePictures(run, folder);
                QVERIFY(saved.wait(20000));
                QCOMPARE(saved.first().at(0).toBool(), false);
                error = saved.first().at(2).toString();
                auto *box = form.findChild<QMessageBox *>();
                QVERIFY(box);
                QCOMPARE(box->text(), error);
            } else {
                error = Paper::writeStepPictures(run, folder);
            }
            left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        }
        QVERIFY2(error.contains(QStringLiteral("»: файл стал бы слишком большим. Картинки шагов "
                                               "не сохранены: ни одной из них в папке не "
                                               "осталось.")),
                 qPrintable(error));
        QCOMPARE(left, QStringList());
    }
#endif

    // A folder that cannot be made leaves nothing.
    void picturesThatCannotBeWritten() {
        const QString blocker = dir.filePath(QStringLiteral("a-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto run = script(Command::Encrypt, QStringLiteral("абвгд"), 2, 2, QString());
        QVERIFY(!Paper::writeStepPictures(run, blocker + QStringLiteral("/pictures")).isEmpty());
        QVERIFY(QFileInfo(blocker).isFile());
    }

    // The menu's items follow the run in sight: none at first, then a paused run, then a finished
    // one; a save says where it went; the keyboard opens the menu.
    void theWindowSavesTheRunInSight() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QVERIFY(menu);
        QVERIFY(!menu->handoutAction().isEnabled());
        QVERIFY(!menu->picturesAction().isEnabled());
        QSignalSpy saved(menu, &PaperMenu::finished);

        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))
            ->setText(QStringLiteral("ранний пример"));
        PauseRecorder recorder(form.player());
        Player &player = form.player();
        const QString file = dir.filePath(QStringLiteral("paused.pdf"));
        recorder.onPause = [&](int) {
            if (player.script() && saved.isEmpty() && !player.isPaused() && !menu->isSaving()) {
                player.pause();
                QVERIFY(menu->handoutAction().isEnabled());
                QVERIFY(menu->everyStepAction().isEnabled());
                menu->saveHandout(player.script(), Paper::Detail::EveryStep, file);
                QVERIFY(!menu->handoutAction().isEnabled()); // one save at a time
            }
        };
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
        QCOMPARE(saved.first().at(0).toBool(), true);
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("Narration"))
                    ->text()
                    .contains(QDir::toNativeSeparators(file)));
        player.resume();
        finishRun(player);
        QVERIFY(QFile::exists(file));
        QVERIFY(menu->picturesAction().isEnabled());
        const QString folder = dir.filePath(QStringLiteral("finished"));
        menu->savePictures(player.script(), folder);
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 2, 20000);
        QCOMPARE(pictures(folder).size(), viewCount(player.script()));

        auto *grid = form.findChild<WorkingGrid *>(QStringLiteral("Setka"));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->menu().isVisible());
        menu->menu().hide();
    }

    // A save can be cancelled at once, and then leaves no file; the window answers meanwhile.
    void aSaveCanBeCancelled() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QSignalSpy saved(menu, &PaperMenu::finished);
        const auto run = script(Command::Encrypt, QString(2000, QChar(u'ж')), 10, 10,
                                QStringLiteral("ЖШЩЮЫМДФЭЯ"));
        const QString file = dir.filePath(QStringLiteral("cancelled.pdf"));
        menu->saveHandout(run, Paper::Detail::EveryStep, file, true);
        auto *progress = form.findChild<QProgressDialog *>();
        QVERIFY(progress);
        emit progress->canceled(); // as its button does
        QVERIFY(saved.wait(20000));
        QCOMPARE(saved.first().at(0).toBool(), false);
        QCOMPARE(saved.first().at(2).toString(), QString());
        QVERIFY(!QFile::exists(file));
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("cancelled*")}).isEmpty());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Narration"))->text(),
                 QStringLiteral("Сохранение отменено"));
    }

    // A path too long for the narration line's two lines loses its middle there, and stays
    // whole in the tooltip and for a screen reader.
    void aLongPathFitsTheNarrationLine() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QSignalSpy saved(menu, &PaperMenu::finished);
        QString folder = dir.path();
        for (int i = 0; i < 6; ++i)
            folder += QStringLiteral("/папка с довольно длинным именем номер %1").arg(i);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/раздаточный материал.pdf");
        menu->saveHandout(script(Command::Encrypt, QStringLiteral("абв"), 2, 2, QString()),
                          Paper::Detail::Summary, file);
        QVERIFY(saved.wait(20000));
        auto *line = form.findChild<NarrationLine *>(QStringLiteral("Narration"));
        const QString whole = QStringLiteral("Сохранено: ") + QDir::toNativeSeparators(file);
        QCOMPARE(line->toolTip(), whole);
        QCOMPARE(line->accessibleName(), whole);
        QVERIFY(line->text().contains(QStringLiteral("…")));
        QVERIFY(line->text().endsWith(QStringLiteral(".pdf")));
        QVERIFY(line->fits(line->text()));
    }

    // Steps shown together keep their sentences apart, each on a line of its own.
    void everyStepKeepsItsSentencesApart() {
        const auto run =
            script(Command::Encrypt, QStringLiteral("шифрперестановки"), 2, 2, QString());
        const QString file = dir.filePath(QStringLiteral("every.pdf"));
        QCOMPARE(Paper::writeHandout(run, Paper::Detail::EveryStep, file), QString());
        const std::optional<QString> text = pdfText(file);
        if (!text)
            QSKIP("no pdftotext here");
        GridModel cells(run->gridColumns(), run->gridRows());
        StepCursor cursor(run, cells);
        int joins = 0;
        for (QVector<Step> view = cursor.nextView(); !view.isEmpty(); view = cursor.nextView()) {
            for (qsizetype i = 1; i < view.size(); ++i, ++joins) {
                const QString glued =
                    Narration::describe(*run, view.at(i - 1)).section(QLatin1Char(' '), -1) +
                    Narration::describe(*run, view.at(i)).section(QLatin1Char(' '), 0, 0);
                QVERIFY2(!text->contains(glued), qPrintable(glued));
            }
        }
        QVERIFY(joins > 0);
    }

    // The save dialogs name a file's type from its name, never from what it holds: a folder such
    // as /proc, whose files may never answer a read, cannot hang the window. They start in the
    // user's documents and suggest a name from the command and the key.
    void fileDialogsNeverOpenTheFilesTheyList() {
        const QString misnamed = dir.filePath(QStringLiteral("picture.txt"));
        QFile file(misnamed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
        file.close();
        const QMimeType text = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain"));
        QCOMPARE(NameOnlyIcons::shared().type(QFileInfo(misnamed)), text.comment());

        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))->setText(QStringLiteral("ab"));
        form.findChild<KeyField *>(QStringLiteral("encode_key"))->setText(QStringLiteral("к/"));
        PauseRecorder recorder(form.player());
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(form.player());
        form.findChild<PaperMenu *>(QStringLiteral("paperMenu"))->handoutAction().trigger();
        auto *dialog = form.findChild<QFileDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->iconProvider(), &NameOnlyIcons::shared());
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                 QStringLiteral("шифрование-к_.pdf"));
        dialog->reject();
    }
};

QTEST_MAIN(PaperTest)
#include "tst_paper.moc"
