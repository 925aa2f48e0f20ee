#include "KeySearch.h"

#include "TrackBar.h"

#include "cipher/Printable.h"
#include "cryptanalysis/KeyFinder.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QThread>

#include <memory>

Q_DECLARE_METATYPE(KeyFinder::Progress)

namespace {

QString number(qint64 value) {
    return QLocale(QLocale::Russian).toString(value);
}

} // namespace

KeySearch::KeySearch(const Controls &controls) : QObject(controls.window), m_controls(controls) {
    qRegisterMetaType<KeyFinder::Progress>();
    m_action = new QAction(tr("Подобрать ключ…"), controls.window);
    m_action->setObjectName(QStringLiteral("Find_key"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_action->setShortcutContext(Qt::WindowShortcut);
    controls.window->addAction(m_action);
    controls.menu->addSeparator();
    controls.menu->addAction(m_action);
    connect(m_action, &QAction::triggered, this, &KeySearch::start);
    connect(controls.cryptogram, &CodeUnitEdit::changed, this, &KeySearch::follow);
    connect(controls.decryptionKey, &QLineEdit::textChanged, this, &KeySearch::follow);
    follow();
}

// A search under way is cancelled and waited for.
KeySearch::~KeySearch() {
    if (!m_thread)
        return;
    m_cancel = true;
    m_thread->wait();
}

void KeySearch::setAllowed(bool allowed) {
    m_allowed = allowed;
    follow();
}

void KeySearch::follow() {
    m_action->setEnabled(m_allowed && !isSearching() && !m_controls.cryptogram->text().isEmpty() &&
                         m_controls.decryptionKey->text().isEmpty());
}

void KeySearch::start() {
    if (!m_action->isEnabled())
        return;
    const QString cryptogram = m_controls.cryptogram->text();
    m_cancel = false;
    m_lock.emplace(std::initializer_list<QWidget *>{m_controls.width, m_controls.height,
                                                    m_controls.decryptionKey});
    auto result = std::make_shared<KeyFinder::Result>();
    m_thread = QThread::create([this, cryptogram, result] {
        KeyFinder::Options options;
        const auto progress = [this](const KeyFinder::Progress &progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
        };
        *result = KeyFinder::find(cryptogram, options, progress, &m_cancel);
    });
    connect(m_thread, &QThread::finished, this, [this, result] { ended(*result); });
    follow();
    emit searchingChanged(true);
    emit told(tr("Подбирается ключ: каждый порядок знаков ключа читается как текст"));
    m_thread->start();
}

void KeySearch::stop() {
    m_cancel = true;
}

// The best candidate's first block on the grid, and how far the search has come.
void KeySearch::showProgress(const KeyFinder::Progress &progress) {
    if (!isSearching() || m_cancel)
        return;
    const KeyFinder::Candidate &best = progress.best;
    GridModel &cells = m_controls.grid->cells();
    if (best.width > 0) {
        cells.setColumnCount(best.width);
        cells.setRowCount(best.height);
        for (int row = 0; row < best.height; ++row)
            for (int column = 0; column < best.width; ++column)
                cells.setCell(column, row, best.text.mid(row * best.width + column, 1));
    }
    const int percent = progress.total > 0 ? int(100 * progress.checked / progress.total) : 0;
    emit progressed(percent);
    emit told(progress.keyLength > 0 ? tr("Ключ длиной %1 из 10: проверено %2 порядков из %3")
                                           .arg(progress.keyLength)
                                           .arg(number(progress.checked), number(progress.total))
                                     : tr("Таблицы без ключа: проверено %1 из %2")
                                           .arg(number(progress.checked), number(progress.total)));
}

void KeySearch::ended(const KeyFinder::Result &result) {
    m_thread->deleteLater();
    m_thread = nullptr;
    m_lock.reset();
    restoreGrid();
    follow();
    emit searchingChanged(false);
    if (result.cancelled || result.candidates.isEmpty()) {
        emit told(result.cancelled ? tr("Подбор ключа остановлен")
                                   : tr("Ключ не подобрать: криптограмма пуста"));
        return;
    }
    const KeyFinder::Candidate &best = result.candidates.front();
    const QString doubt = result.verdict == KeyFinder::Verdict::NoneStandsOut
                              ? tr(" Уверенности нет: другие варианты читаются почти так же.")
                              : QString();
    QString found;
    if (best.key.isEmpty()) {
        m_controls.width->setValue(best.width);
        m_controls.height->setValue(best.height);
        found =
            tr("Ключа нет: таблица %1 × %2 (ширина × высота).").arg(best.width).arg(best.height);
    } else {
        // As one step of the field's history: an undo takes it back.
        m_controls.decryptionKey->insert(best.key);
        found = tr("Подобран ключ %1: в нём важен лишь порядок знаков.")
                    .arg(Printable::quoted(best.key));
    }
    emit told(found + doubt);
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                found + doubt + tr("\nРасшифровать криптограмму?"),
                                QMessageBox::Yes | QMessageBox::No, m_controls.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::accepted, this, &KeySearch::decryptWanted);
    box->open();
}

// The grid empty again, at the sliders' sides.
void KeySearch::restoreGrid() {
    GridModel &cells = m_controls.grid->cells();
    for (int column = 0; column <= cells.columnCount(); ++column)
        cells.emptyColumn(column);
    cells.setColumnCount(m_controls.width->value());
    cells.setRowCount(m_controls.height->value());
}
