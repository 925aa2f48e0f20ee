// A run on paper: the handout in PDF, the pictures of the steps, and the grid's menu that saves
// them from the window.
#include "app/DarkStyle.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "grid/WorkingGrid.h"
#include "paper/Handout.h"
#include "paper/RunCamera.h"
#include "paper/StepPictures.h"
#include "player/Player.h"
#include "window/CodeUnitEdit.h"
#include "window/NameOnlyIcons.h"
#include "window/PaperMenu.h"
#include "window/TForm2.h"

#include "PauseRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

Script script(Command command, const QString &text, int width, int height, const QString &key) {
    Padding padding(3);
    return Script(command, text, width, height, key, padding);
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

// Checks that the file is a PDF and, where pdftotext can read it, that it holds, in order, the
// title, each view's number and sentences, and the result, as text.
void checkHandoutText(const QString &file, const Script &run) {
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    const std::optional<QString> text = pdfText(file);
    if (!text)
        return; // no pdftotext to read it with
    const QString read = withoutSpaces(*text);
    QStringList expected{run.command() == Command::Encrypt ? QStringLiteral("Шифрование")
                                                           : QStringLiteral("Расшифрование")};
    RunCamera camera(run, GridLook());
    for (int number = 1; camera.next(); ++number)
        expected << QStringLiteral("Шаг%1.%2")
                        .arg(number)
                        .arg(Printable::visible(camera.sentences().join(QString())));
    expected << QStringLiteral("Результат:") << Printable::visible(run.result());
    qsizetype at = 0;
    for (const QString &part : expected) {
        const qsizetype found = read.indexOf(withoutSpaces(part), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing: ") + part));
        at = found + 1;
    }
    QCOMPARE(read.count(QRegularExpression(QStringLiteral("Шаг\\d+\\."))),
             RunCamera::viewCount(run));
}

QStringList pictures(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

} // namespace

class PaperTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        applyDarkStyle(*qApp);
    }

    void handout_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::newRow("a keyed encryption on 4 × 4")
            << true << QStringLiteral("привет мир") << 4 << 4 << QStringLiteral("ключ");
        QTest::newRow("a decryption of two blocks with a line feed")
            << false << QStringLiteral("шифр\nмой") << 3 << 2 << QString();
    }
    void handout() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        const Script run =
            script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key);
        const QString file = dir.filePath(QStringLiteral("handout.pdf"));
        QCOMPARE(Paper::writeHandout(run, GridLook(), QFont(), file), QString());
        checkHandoutText(file, run);
    }

    void aHandoutThatCannotBeWritten() {
        const Script run = script(Command::Encrypt, QStringLiteral("а"), 1, 1, QString());
        const QString file = dir.filePath(QStringLiteral("no/such/folder/handout.pdf"));
        QVERIFY(Paper::writeHandout(run, GridLook(), QFont(), file).contains(file));
    }

    // One picture for each view, named in order, as large as the grid, in the window's colours.
    void stepPictures() {
        const Script run =
            script(Command::Encrypt, QStringLiteral("абвгд"), 3, 3, QStringLiteral("ба"));
        const QString folder = dir.filePath(QStringLiteral("new/pictures"));
        QCOMPARE(Paper::writeStepPictures(run, GridLook(), folder), QString());
        const QStringList names = pictures(folder);
        const int views = RunCamera::viewCount(run);
        QCOMPARE(names.size(), views);
        QCOMPARE(names.first(), QStringLiteral("step-001.png"));
        QCOMPARE(names.last(), QStringLiteral("step-%1.png").arg(views, 3, 10, QLatin1Char('0')));
        const WorkingGrid grid(1, 1);
        const QSize size(4 * WorkingGrid::kCellWidth + 2 * grid.frameWidth(),
                         4 * WorkingGrid::kCellHeight + 2 * grid.frameWidth());
        // The first view writes "а" into the first cell and selects it.
        const QImage first(QDir(folder).filePath(names.first()));
        QCOMPARE(first.size(), size);
        const QPoint inFirstCell(grid.frameWidth() + 4, grid.frameWidth() + 4);
        QCOMPARE(first.pixelColor(inFirstCell), qApp->palette().color(QPalette::Highlight));
        const QImage last(QDir(folder).filePath(names.last()));
        QCOMPARE(last.size(), size);
        // The last one shows the table emptied, the last cell read still selected.
        QCOMPARE(last.pixelColor(inFirstCell), qApp->palette().color(QPalette::Base));
    }

    // The menu's items follow the run in sight: none at first, then a paused run, then a finished
    // one; the keyboard opens the menu.
    void theWindowSavesTheRunInSight() {
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QVERIFY(menu);
        QVERIFY(!menu->handoutAction().isEnabled());
        QVERIFY(!menu->picturesAction().isEnabled());

        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))
            ->setText(QStringLiteral("ранний пример"));
        PauseRecorder recorder(form.player());
        Player &player = form.player();
        bool checkedPaused = false;
        recorder.onPause = [&](int) {
            if (player.script() && !checkedPaused && !player.isPaused()) {
                player.pause();
                QVERIFY(menu->handoutAction().isEnabled());
                QVERIFY(menu->picturesAction().isEnabled());
                const QString file = dir.filePath(QStringLiteral("paused.pdf"));
                QCOMPARE(menu->saveHandout(*player.script(), file), QString());
                checkHandoutText(file, *player.script());
                checkedPaused = true;
                player.resume();
            }
        };
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(player);
        QVERIFY(checkedPaused);
        QVERIFY(player.script());
        QVERIFY(menu->handoutAction().isEnabled());
        const QString folder = dir.filePath(QStringLiteral("finished"));
        QCOMPARE(menu->savePictures(*player.script(), folder), QString());
        QCOMPARE(pictures(folder).size(), RunCamera::viewCount(*player.script()));
        checkHandoutText(dir.filePath(QStringLiteral("paused.pdf")), *player.script());

        auto *grid = form.findChild<WorkingGrid *>(QStringLiteral("Setka"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->menu().isVisible());
        menu->menu().hide();
    }

    // The save dialogs name a file's type from its name, never from what it holds: a folder such
    // as /proc, whose files may never answer a read, cannot hang the window.
    void fileDialogsNeverOpenTheFilesTheyList() {
        const QString misnamed = dir.filePath(QStringLiteral("picture.txt"));
        QFile file(misnamed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
        file.close();
        const QMimeType text = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain"));
        QCOMPARE(NameOnlyIcons::shared().type(QFileInfo(misnamed)), text.comment());

        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))->setText(QStringLiteral("ab"));
        PauseRecorder recorder(form.player());
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(form.player());
        form.findChild<PaperMenu *>(QStringLiteral("paperMenu"))->handoutAction().trigger();
        auto *dialog = form.findChild<QFileDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->iconProvider(), &NameOnlyIcons::shared());
        dialog->reject();
    }
};

QTEST_MAIN(PaperTest)
#include "tst_paper.moc"
