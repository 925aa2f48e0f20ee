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
#include <QShortcut>

#include <memory>

Q_DECLARE_METATYPE(KeyFinder::Progress)

namespace {

QString number(qint64 value) {
    return QLocale().toString(value);
}

bool isLineBreak(QChar unit) {
    return unit == QLatin1Char('\n') || unit == QLatin1Char('\r');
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
    // The same keys answer while the action is not offered, with the reason.
    m_refused = new QShortcut(m_action->shortcut(), controls.window);
    connect(m_refused, &QShortcut::activated, this, &KeySearch::start);
    connect(controls.cryptogram, &CodeUnitEdit::changed, this, &KeySearch::follow);
    connect(controls.decryptionKey, &QLineEdit::textChanged, this, &KeySearch::follow);
    follow();
}

void KeySearch::setRunning(const QString &command) {
    m_running = command;
    follow();
}

// Only one of the action and its stand-in takes the keys at a time.
void KeySearch::follow() {
    m_action->setEnabled(refusal().isEmpty());
    m_refused->setEnabled(!m_action->isEnabled());
}

// Why a search cannot start now, or nothing.
QString KeySearch::refusal() const {
    if (isSearching())
        return tr("Ключ уже подбирается");
    if (!m_running.isEmpty())
        return tr("Ключ не подобрать, пока идёт %1").arg(m_running);
    if (m_controls.cryptogram->text().isEmpty())
        return tr("Ключ не подобрать: криптограмма пуста");
    if (!m_controls.decryptionKey->text().isEmpty())
        return tr("Ключ не подобрать: «Ключ криптограммы» уже вписан");
    return QString();
}

void KeySearch::start() {
    if (const QString why = refusal(); !why.isEmpty()) {
        emit told(why);
        return;
    }
    offerCleaning(m_controls.cryptogram->text());
}

// An encryption writes no line break at the end and no space: a cryptogram with them reads
// wrongly in every order. The user may take them out, as one step of the field's history, and
// search without them, or search as it is.
void KeySearch::offerCleaning(const QString &cryptogram) {
    QString cleaned = cryptogram;
    QStringList doubts;
    if (!cleaned.isEmpty() && isLineBreak(cleaned.back())) {
        while (!cleaned.isEmpty() && isLineBreak(cleaned.back()))
            cleaned.chop(1);
        doubts << tr("Криптограмма кончается переводом строки, а шифрование его не пишет.");
    }
    if (cleaned.contains(QLatin1Char(' '))) {
        cleaned.remove(QLatin1Char(' '));
        doubts << tr("В криптограмме есть пробелы, а шифрование их не пишет.");
    }
    if (doubts.isEmpty() || cleaned.isEmpty()) {
        search(cryptogram);
        return;
    }
    ask(
        doubts.join(QLatin1Char(' ')) + tr("\nУбрать лишнее и подобрать ключ без него?"),
        [this, cleaned] {
            {
                CodeUnitEdit::ProgramWrite step(*m_controls.cryptogram);
                m_controls.cryptogram->setText(cleaned);
            }
            search(cleaned);
        },
        [this, cryptogram] { search(cryptogram); });
}

void KeySearch::search(const QString &cryptogram) {
    if (!refusal().isEmpty())
        return; // the window changed while the question waited
    m_lock.emplace(std::initializer_list<QWidget *>{m_controls.width, m_controls.height,
                                                    m_controls.decryptionKey});
    auto result = std::make_shared<KeyFinder::Result>();
    m_task.start(
        [this, cryptogram, result] {
            KeyFinder::Options options;
            const auto progress = [this](const KeyFinder::Progress &progress) {
                QMetaObject::invokeMethod(
                    this, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
            };
            *result = KeyFinder::find(cryptogram, options, progress, m_task.cancelFlag());
        },
        [this, result] { ended(*result); });
    follow();
    emit searchingChanged(true);
    emit told(tr("Подбирается ключ: каждый порядок знаков ключа читается как текст"));
}

void KeySearch::stop() {
    m_task.cancel();
}

// The best candidate's first block on the grid, and how far the search has come.
void KeySearch::showProgress(const KeyFinder::Progress &progress) {
    if (!isSearching() || m_task.isCancelled())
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
    emit toldProgress(progress.keyLength > 0
                          ? tr("Ключ длиной %1 из 10: проверено %2 порядков из %3")
                                .arg(progress.keyLength)
                                .arg(number(progress.checked), number(progress.total))
                          : tr("Таблицы без ключа: проверено %1 из %2")
                                .arg(number(progress.checked), number(progress.total)));
}

void KeySearch::ended(const KeyFinder::Result &result) {
    m_lock.reset();
    restoreGrid();
    follow();
    emit searchingChanged(false);
    if (result.cancelled || result.candidates.isEmpty()) {
        emit told(result.cancelled ? tr("Подбор ключа остановлен")
                                   : tr("Ключ не подобрать: криптограмма пуста"));
        return;
    }
    const QString found = apply(result.candidates.front());
    if (found.isEmpty())
        return;
    const QString doubt = result.verdict == KeyFinder::Verdict::NoneStandsOut
                              ? tr(" Уверенности нет: другие варианты читаются почти так же.")
                              : QString();
    emit told(found + doubt);
    ask(found + doubt + tr("\nРасшифровать криптограмму?"), [this] { emit decryptWanted(); });
}

// Puts what was found where a decryption reads it, and says what it is and on which table; says
// instead which key to clear, and gives nothing, when «Ключ» holds the table at other sides.
QString KeySearch::apply(const KeyFinder::Candidate &best) {
    if (!best.key.isEmpty()) {
        // As one step of the field's history: an undo takes it back. The key sets the table.
        m_controls.decryptionKey->insert(best.key);
        return tr("Подобран ключ %1: в нём важен лишь порядок знаков. Таблица %2 × %2.")
            .arg(Printable::quoted(best.key))
            .arg(best.key.size());
    }
    const QString table =
        tr("Ключа нет: таблица %1 × %2 (ширина × высота).").arg(best.width).arg(best.height);
    const bool held = !m_controls.encryptionKey->text().isEmpty();
    if (held &&
        (m_controls.width->value() != best.width || m_controls.height->value() != best.height)) {
        emit told(table + tr(" Её размер не задать: таблицу держит «Ключ» %1 — очистите его.")
                              .arg(Printable::quoted(m_controls.encryptionKey->text())));
        return QString();
    }
    m_controls.width->setValue(best.width);
    m_controls.height->setValue(best.height);
    return table;
}

// Asks a question in a box of its own, and does `yes` or `no` by the answer.
void KeySearch::ask(const QString &question, std::function<void()> yes, std::function<void()> no) {
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                question, QMessageBox::Yes | QMessageBox::No, m_controls.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::accepted, this, std::move(yes));
    if (no)
        connect(box, &QMessageBox::rejected, this, std::move(no));
    box->open();
}

// The grid empty again, at the sliders' sides, with nothing highlighted.
void KeySearch::restoreGrid() {
    GridModel &cells = m_controls.grid->cells();
    for (int column = 0; column <= cells.columnCount(); ++column)
        cells.emptyColumn(column);
    cells.setColumnCount(m_controls.width->value());
    cells.setRowCount(m_controls.height->value());
    m_controls.grid->clearHighlight();
}
