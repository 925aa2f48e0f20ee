#include "PaperMenu.h"

#include "LocalFileList.h"
#include "NameOnlyIcons.h"

#include "cipher/Script.h"
#include "grid/WorkingGrid.h"
#include "paper/Animation.h"
#include "paper/Handout.h"
#include "paper/Sheets.h"
#include "paper/StepPictures.h"
#include "player/Player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QShortcut>
#include <QStandardPaths>

namespace {

// A file dialog of Qt's own, where the desktop gives none, that never reads the files it lists.
QFileDialog *makeDialog(QWidget *parent, const QString &caption, const QString &folder,
                        const QString &accept) {
    auto *dialog = new QFileDialog(parent, caption, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The provider is not the dialog's, which only borrows it.
    dialog->setIconProvider(&NameOnlyIcons::shared());
    dialog->setProxyModel(new LocalFileList(dialog));
    dialog->setLabelText(QFileDialog::Accept, accept);
    return dialog;
}

} // namespace

PaperMenu::PaperMenu(WorkingGrid &grid, Player &player)
    : QObject(&grid), m_grid(grid), m_player(player), m_menu(new QMenu(&grid)) {
    setObjectName(QStringLiteral("paperMenu"));
    m_menu->setObjectName(QStringLiteral("paperMenu"));
    m_handout = m_menu->addAction(tr("Сохранить шаги в PDF…"), this,
                                  [this] { chooseHandoutFile(Paper::Detail::Summary); });
    m_everyStep = m_menu->addAction(tr("Сохранить все шаги в PDF…"), this,
                                    [this] { chooseHandoutFile(Paper::Detail::EveryStep); });
    m_pictures =
        m_menu->addAction(tr("Сохранить картинки шагов…"), this, &PaperMenu::choosePicturesFolder);
    m_animation =
        m_menu->addAction(tr("Сохранить анимацию (GIF)…"), this, &PaperMenu::chooseAnimationFile);
    m_exercise = m_menu->addAction(tr("Сохранить задание…"), this, &PaperMenu::chooseExerciseFile);
    m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        m_folder = QDir::homePath();
    followRun();
    connect(&m_player, &Player::runChanged, this, &PaperMenu::followRun);

    // The mouse and the menu key ask for it at a point of the viewport; Shift+F10 at the current
    // cell.
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this, &PaperMenu::popUp);
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &grid);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        const QRect cell = m_grid.visualRect(m_grid.currentIndex());
        popUp(cell.isValid() ? cell.center() : QPoint());
    });
}

void PaperMenu::popUp(const QPoint &position) {
    m_menu->popup(m_grid.viewport()->mapToGlobal(position));
}

// The items are there while a run is in sight and nothing is being saved.
void PaperMenu::followRun() {
    const bool run = m_player.script() != nullptr && !isSaving();
    for (QAction *action : {m_handout, m_everyStep, m_pictures, m_animation, m_exercise})
        action->setEnabled(run);
}

// The command and the key: «шифрование-ключ.pdf», «расшифрование.gif».
QString PaperMenu::suggestedName(const Script &script, const QString &suffix) const {
    QString name = script.command() == Command::Encrypt ? tr("шифрование") : tr("расшифрование");
    QString key = script.key();
    for (QChar &unit : key)
        if (!unit.isLetterOrNumber())
            unit = QLatin1Char('_');
    if (!key.isEmpty())
        name += QLatin1Char('-') + key;
    return name + QLatin1Char('.') + suffix;
}

void PaperMenu::chooseHandoutFile(Paper::Detail detail) {
    std::shared_ptr<const Script> script = m_player.script();
    if (!script || isSaving())
        return;
    QFileDialog *dialog =
        makeDialog(m_grid.window(), tr("Сохранить шаги в PDF"), m_folder, tr("Сохранить"));
    dialog->setNameFilter(tr("Документы PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(suggestedName(*script, QStringLiteral("pdf")));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script, detail](const QString &file) { saveHandout(script, detail, file); });
    dialog->open();
}

void PaperMenu::choosePicturesFolder() {
    std::shared_ptr<const Script> script = m_player.script();
    if (!script || isSaving())
        return;
    QFileDialog *dialog =
        makeDialog(m_grid.window(), tr("Папка для картинок шагов"), m_folder, tr("Выбрать"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script](const QString &folder) { savePictures(script, folder); });
    dialog->open();
}

void PaperMenu::chooseAnimationFile() {
    std::shared_ptr<const Script> script = m_player.script();
    if (!script || isSaving())
        return;
    QFileDialog *dialog =
        makeDialog(m_grid.window(), tr("Сохранить анимацию (GIF)"), m_folder, tr("Сохранить"));
    dialog->setNameFilter(tr("Анимации GIF (*.gif)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("gif"));
    dialog->selectFile(suggestedName(*script, QStringLiteral("gif")));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script](const QString &file) { saveAnimation(script, file); });
    dialog->open();
}

void PaperMenu::chooseExerciseFile() {
    std::shared_ptr<const Script> script = m_player.script();
    if (!script || isSaving())
        return;
    QFileDialog *dialog =
        makeDialog(m_grid.window(), tr("Сохранить задание"), m_folder, tr("Сохранить"));
    dialog->setNameFilter(tr("Документы PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(tr("задание") + QStringLiteral(".pdf"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script](const QString &file) { saveExercise(script, file); });
    dialog->open();
}

void PaperMenu::saveHandout(std::shared_ptr<const Script> script, Paper::Detail detail,
                            const QString &file, bool anyLength) {
    m_folder = QFileInfo(file).absolutePath();
    const auto work = [script, detail, file, anyLength](const Paper::Progress &progress) {
        Outcome outcome;
        const int pages = Paper::handoutPages(script, detail);
        if (pages > Paper::kPageLimit && !anyLength) {
            outcome.pages = pages;
            return outcome;
        }
        outcome.error = Paper::writeHandout(script, detail, file, progress);
        outcome.written = outcome.error.isEmpty() && !progress.cancelled();
        return outcome;
    };
    run(file, work, [this, script, detail, file](int pages) {
        ask(tr("Раздаточный материал займёт %1 стр. — больше %2. Записать его весь?")
                .arg(pages)
                .arg(Paper::kPageLimit),
            [this, script, detail, file] { saveHandout(script, detail, file, true); });
    });
}

void PaperMenu::saveAnimation(std::shared_ptr<const Script> script, const QString &file,
                              bool anyLength) {
    m_folder = QFileInfo(file).absolutePath();
    const auto work = [script, file, anyLength](const Paper::Progress &progress) {
        Outcome outcome;
        const int frames = Paper::animationFrames(script);
        if (frames > Paper::kFrameLimit && !anyLength) {
            outcome.pages = frames;
            return outcome;
        }
        outcome.error = Paper::writeAnimation(script, file, {}, progress);
        outcome.written = outcome.error.isEmpty() && !progress.cancelled();
        return outcome;
    };
    run(file, work, [this, script, file](int frames) {
        ask(tr("В анимации будет кадров: %1 — больше %2. Записать её всю?")
                .arg(frames)
                .arg(Paper::kFrameLimit),
            [this, script, file] { saveAnimation(script, file, true); });
    });
}

void PaperMenu::savePictures(std::shared_ptr<const Script> script, const QString &folder) {
    m_folder = folder;
    const auto work = [script, folder](const Paper::Progress &progress) {
        Outcome outcome;
        outcome.error = Paper::writeStepPictures(script, folder, progress);
        outcome.written = outcome.error.isEmpty() && !progress.cancelled();
        return outcome;
    };
    const QStringList old = Paper::stepPictures(folder);
    if (old.isEmpty()) {
        run(folder, work);
        return;
    }
    ask(tr("В папке «%1» уже есть картинки шагов другой работы. Заменить их?")
            .arg(QDir::toNativeSeparators(folder)),
        [this, folder, old, work] {
            for (const QString &name : old)
                QFile::remove(QDir(folder).filePath(name));
            run(folder, work);
        });
}

void PaperMenu::saveExercise(std::shared_ptr<const Script> script, const QString &file) {
    m_folder = QFileInfo(file).absolutePath();
    const QString answers = Paper::answersFile(file);
    const auto work = [script, file, answers](const Paper::Progress &progress) {
        Outcome outcome;
        const QVector<Worksheet::Variant> variant{{1, {Worksheet::taskOf(script)}}};
        outcome.error = Paper::writeSheets(variant, file, answers, progress);
        outcome.written = outcome.error.isEmpty() && !progress.cancelled();
        return outcome;
    };
    const auto save = [this, file, answers, work] {
        run(file + QStringLiteral(", ") + answers, work);
    };
    // The dialog asks about the task sheet only; its answer sheet is one group with it.
    if (!QFileInfo::exists(answers)) {
        save();
        return;
    }
    ask(tr("Файл ответов «%1» уже есть. Заменить его?").arg(QDir::toNativeSeparators(answers)),
        save);
}

// Asks a question in a box of its own, and does `yes` when the answer is yes.
void PaperMenu::ask(const QString &question, std::function<void()> yes) {
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                question, QMessageBox::Yes | QMessageBox::No, m_grid.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::accepted, this, std::move(yes));
    box->open();
}

// Runs a save on a thread of its own, its progress in a dialog that can cancel it.
void PaperMenu::run(const QString &place, std::function<Outcome(const Paper::Progress &)> work,
                    std::function<void(int pages)> tooLong) {
    m_progress = new QProgressDialog(tr("Сохраняется…"), tr("Отмена"), 0, 0, m_grid.window());
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    m_progress->setWindowTitle(QCoreApplication::applicationName());
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(300);
    connect(m_progress, &QProgressDialog::canceled, this, [this] { m_task.cancel(); });
    auto outcome = std::make_shared<Outcome>();
    Paper::Progress progress;
    progress.cancel = m_task.cancelFlag();
    progress.tell = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, done, total] {
                if (!m_progress)
                    return;
                m_progress->setMaximum(total);
                m_progress->setValue(done);
            },
            Qt::QueuedConnection);
    };
    m_task.start([work, progress, outcome] { *outcome = work(progress); },
                 [this, outcome, place, tooLong] { ended(*outcome, place, tooLong); });
    followRun();
}

void PaperMenu::ended(const Outcome &outcome, const QString &place,
                      const std::function<void(int pages)> &tooLong) {
    if (m_progress)
        m_progress->close();
    m_progress = nullptr;
    followRun();
    if (outcome.pages > 0 && tooLong) {
        tooLong(outcome.pages);
        return;
    }
    emit finished(outcome.written, place, outcome.error);
    if (outcome.error.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                                outcome.error, QMessageBox::Ok, m_grid.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
