#include "PaperMenu.h"

#include "MarkDelegate.h"
#include "NameOnlyIcons.h"

#include "grid/WorkingGrid.h"
#include "paper/Handout.h"
#include "paper/StepPictures.h"
#include "player/Player.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

namespace {

// Runs `save` under a busy cursor.
template <typename Save> QString busy(Save save) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = save();
    QGuiApplication::restoreOverrideCursor();
    return error;
}

// A file dialog of Qt's own, where the desktop gives none, speaks Russian too.
QFileDialog *makeDialog(QWidget *parent, const QString &caption, const QString &accept) {
    auto *dialog = new QFileDialog(parent, caption, QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The provider is not the dialog's, which only borrows it.
    dialog->setIconProvider(&NameOnlyIcons::shared());
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Имя:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Тип:"));
    dialog->setLabelText(QFileDialog::Accept, accept);
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    return dialog;
}

} // namespace

PaperMenu::PaperMenu(WorkingGrid &grid, Player &player)
    : QObject(&grid), m_grid(grid), m_player(player), m_menu(new QMenu(&grid)) {
    setObjectName(QStringLiteral("paperMenu"));
    m_menu->setObjectName(QStringLiteral("paperMenu"));
    m_handout = m_menu->addAction(QStringLiteral("Сохранить шаги в PDF…"), this,
                                  &PaperMenu::chooseHandoutFile);
    m_pictures = m_menu->addAction(QStringLiteral("Сохранить картинки шагов…"), this,
                                   &PaperMenu::choosePicturesFolder);
    const auto follow = [this] {
        const bool run = m_player.script() != nullptr;
        m_handout->setEnabled(run);
        m_pictures->setEnabled(run);
    };
    follow();
    connect(&m_player, &Player::runChanged, this, follow);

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

QString PaperMenu::saveHandout(const Script &script, const QString &file) const {
    return busy([&] { return Paper::writeHandout(script, look(), m_grid.window()->font(), file); });
}

QString PaperMenu::savePictures(const Script &script, const QString &folder) const {
    return busy([&] { return Paper::writeStepPictures(script, look(), folder); });
}

GridLook PaperMenu::look() const {
    return {m_grid.font(), [](QObject *parent) { return new MarkDelegate(parent); }};
}

void PaperMenu::popUp(const QPoint &position) {
    m_menu->popup(m_grid.viewport()->mapToGlobal(position));
}

void PaperMenu::chooseHandoutFile() {
    const std::shared_ptr<const Script> script = m_player.script();
    if (!script)
        return;
    QFileDialog *dialog = makeDialog(m_grid.window(), QStringLiteral("Сохранить шаги в PDF"),
                                     QStringLiteral("Сохранить"));
    dialog->setNameFilter(QStringLiteral("Документы PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QStringLiteral("шаги.pdf"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script](const QString &file) { saved(saveHandout(*script, file)); });
    dialog->open();
}

void PaperMenu::choosePicturesFolder() {
    const std::shared_ptr<const Script> script = m_player.script();
    if (!script)
        return;
    QFileDialog *dialog = makeDialog(m_grid.window(), QStringLiteral("Папка для картинок шагов"),
                                     QStringLiteral("Выбрать"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, script](const QString &folder) { saved(savePictures(*script, folder)); });
    dialog->open();
}

void PaperMenu::saved(const QString &error) {
    if (error.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Тарвелин"), error,
                                QMessageBox::Ok, m_grid.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
