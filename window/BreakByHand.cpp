#include "BreakByHand.h"

#include "ContactMarks.h"
#include "TrackBar.h"

#include "cipher/Printable.h"
#include "cryptanalysis/KeyFinder.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

// How a column of the cryptogram's table is named: by the digit its key cell shows.
QString name(int column) {
    return QString(QChar(u'0' + column));
}

} // namespace

BreakByHand::BreakByHand(const Controls &controls, QObject *parent)
    : QObject(parent), m_controls(controls) {
    m_action = new QAction(tr("Взломать вручную"), this);
    m_action->setObjectName(QStringLiteral("Break_by_hand"));
    m_action->setCheckable(true);
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_action->setShortcutContext(Qt::WindowShortcut);
    m_action->setToolTip(
        tr("Взломать вручную: двигать столбцы криптограммы, пока строки не прочтутся (Ctrl+B)"));
    controls.window->addAction(m_action);
    connect(m_action, &QAction::toggled, this, &BreakByHand::turned);

    m_hint = new QAction(tr("Подсказка"), this);
    m_hint->setObjectName(QStringLiteral("Break_hint"));
    m_hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_hint->setShortcutContext(Qt::WindowShortcut);
    m_hint->setEnabled(false);
    controls.window->addAction(m_hint);
    connect(m_hint, &QAction::triggered, this, &BreakByHand::hint);

    const auto key = [this](QKeySequence keys, std::function<void()> done) {
        auto *shortcut = new QShortcut(keys, m_controls.window);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this, std::move(done));
        m_keys.append(shortcut);
    };
    const auto step = [this](int by) {
        const int column = m_controls.grid->currentIndex().column();
        if (column < 0 || column >= m_arrangement->side())
            emit told(tr("Выберите клетку столбца, который нужно сдвинуть"));
        else if (column + by >= 0 && column + by < m_arrangement->side())
            moveColumn(column, column + by);
    };
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), [step] { step(-1); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), [step] { step(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (m_at > 0)
            goTo(m_at - 1, tr("Ход отменён"));
        else
            emit told(tr("Отменять нечего"));
    });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] {
        if (m_at + 1 < m_history.size())
            goTo(m_at + 1, tr("Ход повторён"));
        else
            emit told(tr("Повторять нечего"));
    });
    key(QKeySequence(Qt::Key_Escape), [this] { m_action->setChecked(false); });
    m_escape = m_keys.last();

    m_marks = new ContactMarks(*controls.grid);
    connect(m_marks, &ContactMarks::columnDragged, this, &BreakByHand::moveColumn);
    for (TrackBar *size : {controls.width, controls.height})
        connect(size, &TrackBar::changed, this, &BreakByHand::sidesChanged);
}

// A guess under way is cancelled and waited for.
BreakByHand::~BreakByHand() {
    if (!m_guessing)
        return;
    m_cancel = true;
    m_guessing->wait();
}

QString BreakByHand::titlePart() const {
    if (!m_arrangement)
        return QString();
    return tr(" — взлом вручную: ходов %1, подсказок %2").arg(m_at).arg(m_hints);
}

void BreakByHand::turned(bool on) {
    if (!on) {
        if (isOn())
            leave(true);
        return;
    }
    if (isOn())
        return;
    if (const QString why = refusal(); !why.isEmpty()) {
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(false);
        emit told(why);
        return;
    }
    m_cryptogram = m_controls.cryptogram->text();
    const qsizetype length = m_cryptogram.size();
    const int width = m_controls.width->value();
    QVector<int> dividing;
    for (const int side : Arrangement::fittingSides(length))
        if (length % (side * side) == 0)
            dividing.append(side);
    if (width == m_controls.height->value() && dividing.contains(width))
        open(width);
    else if (dividing.size() > 1)
        guessSide();
    else
        open(Arrangement::defaultSide(length, 0));
}

QString BreakByHand::refusal() const {
    if (m_controls.busy())
        return tr("Взломать вручную можно, когда работа или подбор ключа закончены");
    if (m_guessing)
        return tr("Подождите: сторона таблицы ещё выбирается");
    if (m_controls.cryptogram->text().isEmpty())
        return tr("Взламывать нечего: криптограмма пуста");
    if (!m_controls.decryptionKey->text().isEmpty())
        return tr("Взламывать нечего: «Ключ криптограммы» вписан — нажмите «Расшифровать»");
    if (Arrangement::fittingSides(m_controls.cryptogram->text().size()).isEmpty())
        return tr("Взламывать нечего: криптограмма короче таблицы 2 × 2");
    return QString();
}

// Several sides fit the cryptogram: the key finder's first guess chooses, on a thread of its own.
void BreakByHand::guessSide() {
    lock();
    m_cancel = false;
    auto guess = std::make_shared<int>(0);
    m_guessing = QThread::create([this, guess, cryptogram = m_cryptogram] {
        KeyFinder::Options options;
        options.keep = 1;
        const KeyFinder::Result result = KeyFinder::find(cryptogram, options, {}, &m_cancel);
        if (!result.candidates.isEmpty() && !result.candidates.first().key.isEmpty())
            *guess = result.candidates.first().width;
    });
    connect(m_guessing, &QThread::finished, this, [this, guess] {
        m_guessing->deleteLater();
        m_guessing = nullptr;
        if (!m_cancel)
            open(Arrangement::defaultSide(m_cryptogram.size(), *guess));
    });
    m_escape->setEnabled(true);
    emit changed();
    emit told(tr("Выбирается сторона таблицы…"));
    m_guessing->start();
}

void BreakByHand::lock() {
    if (!m_locks.empty())
        return;
    for (QWidget *control : m_controls.locked)
        m_locks.push_back(
            std::make_unique<ControlsLock>(std::initializer_list<QWidget *>{control}));
}

void BreakByHand::open(int side) {
    WorkingGrid &grid = *m_controls.grid;
    m_saved = {grid.cells().store(), grid.cells().keyed(), grid.view(), m_controls.width->value(),
               m_controls.height->value()};
    m_savedDescription = grid.accessibleDescription();
    lock();
    m_opening = true;
    m_controls.width->setValue(side);
    m_controls.height->setValue(side);
    m_opening = false;
    m_arrangement.emplace(m_cryptogram, side);
    m_model = &LanguageModel::builtIn(Contacts::language(m_cryptogram, side * side));
    m_contacts.emplace(*m_model, m_cryptogram, side);
    m_history = {m_arrangement->order()};
    m_at = 0;
    m_hints = 0;
    m_rowsTold = false;
    for (QShortcut *shortcut : m_keys)
        shortcut->setEnabled(true);
    m_hint->setEnabled(true);
    {
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(true);
    }
    layOut();
    grid.clearHighlight();
    grid.selectCell(0, 0);
    grid.setFocus(Qt::OtherFocusReason);
    emit changed();
    emit told(tr("Двигайте столбцы: Ctrl+Shift+← и → или мышью за клетку ключа. %1, чем ближе к "
                 "нулю, тем лучше")
                  .arg(totalSentence()));
}

// The block in sight as the arrangement stands, each place's key cells naming the column and the
// row of the cryptogram's table that stand there.
void BreakByHand::layOut() {
    GridModel &cells = m_controls.grid->cells();
    const int side = m_arrangement->side();
    cells.setColumnCount(side + 1);
    cells.setRowCount(side + 1);
    cells.setKeyed(true);
    const QVector<int> &order = m_arrangement->order();
    for (int place = 0; place < side; ++place) {
        for (int row = 0; row < side; ++row)
            cells.setCell(place, row, m_arrangement->cell(0, place, row));
        cells.setCell(place, side, name(order[place]));
        cells.setCell(side, place, name(order[place]));
    }
    cells.setCell(side, side, QString());
    m_marks->showContacts(*m_contacts, order);
    m_controls.grid->setAccessibleDescription(m_marks->description());
}

void BreakByHand::moveColumn(int from, int to) {
    WorkingGrid &grid = *m_controls.grid;
    const QVector<int> before = m_arrangement->order();
    const int row = grid.currentIndex().row();
    m_arrangement->move(from, to);
    m_history.resize(m_at + 1);
    m_history.append(m_arrangement->order());
    ++m_at;
    layOut();
    const int rowNow =
        row >= 0 && row < before.size() ? int(m_arrangement->order().indexOf(before[row])) : row;
    grid.selectCell(to, rowNow);
    QString sentence = tr("Столбец «%1» — на месте %2").arg(name(before[from])).arg(to + 1);
    if (!m_rowsTold) {
        sentence += tr(", и строка «%1» — тоже: один ключ упорядочил и столбцы, и строки")
                        .arg(name(before[from]));
        m_rowsTold = true;
    }
    showMoved(sentence);
}

void BreakByHand::goTo(int at, const QString &sentence) {
    m_at = at;
    m_arrangement->setOrder(m_history[at]);
    layOut();
    showMoved(sentence);
}

void BreakByHand::showMoved(const QString &sentence) {
    emit changed();
    if (m_arrangement->readsAsLanguage(*m_model))
        solved();
    else
        emit told(sentence + QStringLiteral(". ") + totalSentence());
}

QString BreakByHand::totalSentence() const {
    return tr("Сумма стыков: %1 бит")
        .arg(Contacts::figure(m_contacts->total(m_arrangement->order())));
}

// The current column's best neighbours by the digram test; nothing moves.
void BreakByHand::hint() {
    const int place = m_controls.grid->currentIndex().column();
    if (!m_arrangement || place < 0 || place >= m_arrangement->side()) {
        emit told(tr("Выберите клетку столбца, для которого нужна подсказка"));
        return;
    }
    const int column = m_arrangement->order()[place];
    const int left = m_contacts->bestLeft(column);
    const int right = m_contacts->bestRight(column);
    ++m_hints;
    emit changed();
    emit told(tr("Подсказка: слева от «%1» лучше всего встаёт «%2» (стык %3 бит), справа — «%4» "
                 "(стык %5 бит)")
                  .arg(name(column), name(left), Contacts::figure(m_contacts->score(left, column)),
                       name(right), Contacts::figure(m_contacts->score(column, right))));
}

// The table stays as solved; the key goes where a decryption reads it, as one step of the
// field's history, and «Расшифровать» takes the focus.
void BreakByHand::solved() {
    const QString key = m_arrangement->key();
    const QString sentence = tr("Взломано: строки читаются. Ходов: %1, подсказок: %2. Ключ %3 — в "
                                "«Ключе криптограммы»; нажмите «Расшифровать»")
                                 .arg(m_at)
                                 .arg(m_hints)
                                 .arg(Printable::quoted(key));
    leave(false);
    m_controls.decryptionKey->insert(key);
    m_controls.decrypt->setFocus(Qt::OtherFocusReason);
    emit told(sentence);
}

// Off, giving back the table, the sliders and the grid's view as they were, or leaving the
// solved table in sight.
void BreakByHand::leave(bool giveBack) {
    if (m_guessing)
        m_cancel = true;
    const bool opened = m_arrangement.has_value();
    m_arrangement.reset();
    m_contacts.reset();
    for (QShortcut *shortcut : m_keys)
        shortcut->setEnabled(false);
    m_hint->setEnabled(false);
    m_marks->hide();
    WorkingGrid &grid = *m_controls.grid;
    grid.setAccessibleDescription(m_savedDescription);
    m_locks.clear();
    {
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(false);
    }
    if (opened && giveBack) {
        m_opening = true;
        m_controls.width->setValue(m_saved.width);
        m_controls.height->setValue(m_saved.height);
        m_opening = false;
        GridModel &cells = grid.cells();
        cells.setColumnCount(m_saved.cells.columnCount());
        cells.setRowCount(m_saved.cells.rowCount());
        cells.setKeyed(m_saved.keyed);
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                cells.setCell(column, row, m_saved.cells.cell(column, row));
        grid.setView(m_saved.view);
        emit told(tr("Взлом вручную оставлен: таблица и поля — как были"));
    }
    emit changed();
}

// A side set on the sliders while the mode is on lays the cryptogram into a table of that side,
// once both sliders agree on one that fits.
void BreakByHand::sidesChanged() {
    if (!m_arrangement || m_opening)
        return;
    const int side = m_controls.width->value();
    if (side == m_arrangement->side() && side == m_controls.height->value()) {
        layOut();
        return;
    }
    if (side != m_controls.height->value())
        return;
    if (!Arrangement::fittingSides(m_cryptogram.size()).contains(side)) {
        emit told(tr("Таблица %1 × %1 больше криптограммы").arg(side));
        return;
    }
    m_arrangement.emplace(m_cryptogram, side);
    m_contacts.emplace(*m_model, m_cryptogram, side);
    m_history = {m_arrangement->order()};
    m_at = 0;
    layOut();
    emit changed();
    emit told(tr("Таблица %1 × %1. ").arg(side) + totalSentence());
}
