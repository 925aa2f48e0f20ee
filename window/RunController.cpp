#include "RunController.h"

#include "BreakByHand.h"
#include "KeySearch.h"
#include "NarrationLine.h"
#include "PaperMenu.h"
#include "Practice.h"
#include "StepButton.h"
#include "TrackBar.h"

#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/RunCheck.h"
#include "cipher/Script.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

RunController::RunController(const Controls &controls)
    : QObject(controls.window), m_controls(controls), m_player(new Player(*controls.grid, this)),
      m_practice(new Practice(*m_player, *controls.grid, this)),
      m_padding(std::make_unique<Padding>(quint32(QDateTime::currentMSecsSinceEpoch()))),
      m_restTitle(controls.window->windowTitle()), m_encryptCaption(controls.encrypt->text()),
      m_decryptCaption(controls.decrypt->text()) {
    m_player->setObjectName(QStringLiteral("player"));
    connect(m_player, &Player::finished, this, &RunController::ended);
    connect(m_player, &Player::stepShown, this, &RunController::showStep);
    connect(m_player, &Player::positionChanged, this, &RunController::showPosition);
    connect(m_player, &Player::pausedChanged, this, &RunController::showPaused);
    connect(controls.encrypt, &QPushButton::clicked, this, [this] { pressed(::Command::Encrypt); });
    connect(controls.decrypt, &QPushButton::clicked, this, [this] { pressed(::Command::Decrypt); });
    connect(controls.back, &StepButton::clicked, m_player, &Player::stepBack);
    connect(controls.forward, &StepButton::clicked, m_player, &Player::stepForward);
    // Alt+← and Alt+→ step from anywhere in the window.
    for (const auto &[keys, button] : {std::pair{Qt::ALT | Qt::Key_Left, controls.back},
                                       std::pair{Qt::ALT | Qt::Key_Right, controls.forward}}) {
        auto *shortcut = new QShortcut(QKeySequence(keys), controls.window);
        connect(shortcut, &QShortcut::activated, button, [button = button] {
            if (button->canStep())
                button->click();
        });
    }
    // A look back at a finished run ends when what it was made from, or its output, changes. An
    // edit, an undo or a redo of the output during a look back applies to the run's whole
    // writing: the look back ends first.
    for (CodeUnitEdit *field : {controls.source, controls.cryptogram}) {
        connect(field, &CodeUnitEdit::edited, this, [this, field] { edited(field); });
        connect(field, &CodeUnitEdit::aboutToEdit, this, [this, field] {
            if (field == m_output)
                m_player->endReview();
        });
    }
    for (TrackBar *size : {controls.width, controls.height})
        connect(size, &TrackBar::changed, this, [this] { edited(nullptr); });
    for (KeyField *field : {controls.encryptionKey, controls.decryptionKey})
        connect(field, &QLineEdit::textChanged, this, [this] { edited(nullptr); });
    // A message on the narration line lasts until an input changes.
    for (CodeUnitEdit *field : {controls.source, controls.cryptogram})
        connect(field, &CodeUnitEdit::changed, this, &RunController::inputChanged);
    for (KeyField *field : {controls.encryptionKey, controls.decryptionKey})
        connect(field, &QLineEdit::textChanged, this, &RunController::inputChanged);
    for (TrackBar *size : {controls.width, controls.height})
        connect(size, &TrackBar::changed, this, &RunController::inputChanged);
    // A save says how it ended on the narration line; a failure says why in a box of its own.
    auto *paper = m_paper = new PaperMenu(*controls.grid, *m_player);
    connect(paper, &PaperMenu::finished, this,
            [this](bool written, const QString &place, const QString &error) {
                saved(written, place, error);
            });
    m_keySearch =
        new KeySearch({controls.window, &paper->menu(), controls.cryptogram, controls.decryptionKey,
                       controls.encryptionKey, controls.width, controls.height, controls.grid});
    connect(m_keySearch, &KeySearch::told, this, &RunController::report);
    connect(m_keySearch, &KeySearch::toldProgress, this, [this](const QString &sentence) {
        m_controls.narration->sayProgress(sentence);
        m_message = true;
    });
    connect(m_keySearch, &KeySearch::searchingChanged, this, &RunController::searching);
    connect(m_keySearch, &KeySearch::progressed, this, [this](int percent) {
        m_searched = percent;
        showTitle();
    });
    connect(m_keySearch, &KeySearch::decryptWanted, controls.decrypt, &QPushButton::click);
    connect(m_player, &Player::runChanged, this,
            [this] { m_keySearch->setRunning(m_player->isRunning() ? m_commandName : QString()); });
    controls.window->addAction(m_practice->action());
    paper->menu().addAction(m_practice->action());
    controls.practice->setDefaultAction(m_practice->action());
    connect(m_practice, &Practice::told, this, &RunController::tell);
    connect(m_practice->action(), &QAction::toggled, this, [this](bool on) {
        m_controls.narration->mention(on ? tr("Проверь себя: включено")
                                         : tr("Проверь себя: выключено"));
    });
    connect(m_practice, &Practice::changed, this, &RunController::showTitle);
    // Breaking by hand works on the grid between runs; the runs' controls wait meanwhile.
    m_breakByHand = new BreakByHand(
        {controls.window,
         controls.grid,
         controls.cryptogram,
         controls.decryptionKey,
         controls.width,
         controls.height,
         controls.decrypt,
         {controls.encrypt, controls.decrypt, controls.back, controls.forward, controls.source,
          controls.cryptogram, controls.encryptionKey, controls.decryptionKey},
         [this] { return isBusy(); }},
        this);
    paper->menu().addAction(m_breakByHand->action());
    paper->menu().addAction(m_breakByHand->hintAction());
    connect(m_breakByHand, &BreakByHand::told, this, &RunController::tell);
    connect(m_breakByHand, &BreakByHand::changed, this, [this] {
        m_keySearch->setRunning(m_breakByHand->isOn() ? tr("взлом вручную") : QString());
        showTitle();
    });
    // A question let go without its step leaves the step in sight to be told again.
    connect(m_player, &Player::questionClosed, this, [this](bool played) {
        if (!played)
            tellPosition();
    });
    showPosition();
}

RunController::~RunController() = default;

QMenu &RunController::gridMenu() {
    return m_paper->menu();
}

void RunController::setRestTitle(const QString &title) {
    m_restTitle = title;
    showTitle();
}

bool RunController::isBusy() const {
    return m_player->isRunning() || m_keySearch->isSearching();
}

// While a key is searched for, «Расшифровать» reads «Стоп» and «Шифровать» waits.
void RunController::searching(bool searching) {
    m_searched = searching ? 0 : -1;
    m_controls.decrypt->setText(searching ? tr("Стоп") : m_decryptCaption);
    m_controls.encrypt->setEnabled(!searching);
    showTitle();
}

void RunController::seedPadding(quint32 seed) {
    m_padding = std::make_unique<Padding>(seed);
}

RunController::Command RunController::command(::Command kind) const {
    if (kind == ::Command::Encrypt)
        return {m_controls.encrypt,
                tr("шифрование"),
                m_controls.source,
                m_controls.encryptionKey,
                m_controls.cryptogram,
                tr("Исходный текст пуст!\nВведите исходный текст"),
                kind};
    return {m_controls.decrypt,
            tr("расшифрование"),
            m_controls.cryptogram,
            m_controls.decryptionKey,
            m_controls.source,
            tr("Зашифрованный текст пустой!\nВведите зашифрованный текст"),
            kind};
}

// During a run a cipher button controls the run in progress and never starts another; nor does a
// click that comes as the second of a double click on the button that stopped a run.
void RunController::pressed(::Command kind) {
    if (m_keySearch->isSearching()) {
        m_keySearch->stop();
        m_sinceStop.start();
        return;
    }
    const Command pressed = command(kind);
    if (m_player->isRunning()) {
        if (pressed.button != m_running)
            stop();
        else if (m_player->isPaused())
            m_player->resume();
        else
            m_player->pause();
        return;
    }
    if (m_sinceStop.isValid() && m_sinceStop.elapsed() < QApplication::doubleClickInterval())
        return;
    start(pressed);
}

// Says in a box of its own why a command cannot run. A text of spaces alone is encrypted to
// nothing, an empty cryptogram without a message box; the narration line says why.
bool RunController::refused(const RunProblem &problem, const Command &command) {
    QString message;
    switch (problem.kind) {
    case RunProblem::None:
    case RunProblem::OnlySpaces:
        return false;
    case RunProblem::EmptyText:
        message = command.emptyMessage;
        break;
    case RunProblem::SideOutOfRange: // the sliders keep the sides in range
    case RunProblem::KeyLongerThanSide:
        message = tr("Ключ длиннее стороны матрицы!\nКлюч должен быть не длиннее ширины и высоты "
                     "матрицы");
        break;
    case RunProblem::RepeatedKeyCharacter:
        message = tr("Символ ключа повторяется!\nСимволы ключа не должны повторяться");
        break;
    }
    // The message is modal, and the window's events go on running while it is shown.
    auto *box = new QMessageBox(QMessageBox::Critical, m_restTitle, message, QMessageBox::Ok,
                                m_controls.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return true;
}

// The inputs are read once; the size sliders and the key fields stay locked until the run ends.
void RunController::start(const Command &command) {
    m_player->endReview();
    const QString text = command.input->text();
    const QString key = command.key->text();
    const int width = m_controls.width->value();
    const int height = m_controls.height->value();
    const RunProblem problem = RunCheck::run(command.kind, text, width, height, key);
    if (refused(problem, command))
        return;
    m_lock.emplace(std::initializer_list<QWidget *>{
        m_controls.width, m_controls.height, m_controls.encryptionKey, m_controls.decryptionKey});
    m_output = command.output;
    // Everything the run writes into its output is one step for the field's undo.
    m_write.emplace(*m_output);
    m_output->setText(QString());
    m_running = command.button;
    m_commandName = command.name;
    m_running->setText(tr("Пауза"));
    (m_running == m_controls.encrypt ? m_controls.decrypt : m_controls.encrypt)
        ->setText(tr("Стоп"));
    showTitle();
    // A practised run exchanges lines, so that each line question is answered by what is on the
    // grid; the result is the same.
    auto script =
        std::make_shared<const Script>(command.kind, text, width, height, key, *m_padding,
                                       m_player->practice() ? Passes::Swapping : Passes::Copying);
    Player::Output output;
    output.append = [this](const QString &piece) { m_output->append(piece); };
    output.chop = [this](int length) { m_output->chop(length); };
    m_player->start(std::move(script), std::move(output));
    if (problem.kind == RunProblem::OnlySpaces)
        tell(Narration::onlySpacesHint());
}

void RunController::stop() {
    m_keySearch->stop();
    m_player->stop();
}

void RunController::ended(bool stopped) {
    if (stopped) {
        m_sinceStop.start();
        m_controls.narration->mention(tr("Работа остановлена"));
    }
    m_write.reset();
    m_lock.reset();
    m_running = nullptr;
    m_controls.encrypt->setText(m_encryptCaption);
    m_controls.decrypt->setText(m_decryptCaption);
    showTitle();
}

// An edit of the user's: of the run's output, it keeps the steps so far from being taken back;
// of anything a run is made from, or of the output, it ends the look back at a finished run.
void RunController::edited(const CodeUnitEdit *field) {
    if (!m_player->script())
        return;
    if (field && field == m_output)
        m_player->keepOutputFromNowOn();
    else if (m_player->isReviewing())
        m_player->endReview();
}

void RunController::showStep(const Step &step) {
    if (m_player->script())
        tellStep(step);
    showTitle();
}

// A run's steps may come faster than a screen reader can follow: their sentences are heard
// sparingly then, every block's start kept.
void RunController::tellStep(const Step &step) {
    m_message = false;
    m_controls.narration->say(Narration::describe(*m_player->script(), step),
                              step.kind == Step::BlockStarted ? SpeechPace::Kind::BlockStart
                                                              : SpeechPace::Kind::Step);
}

void RunController::showPosition() {
    m_controls.back->setCanStep(m_player->canStepBack());
    m_controls.forward->setCanStep(m_player->canStepForward());
    if (!m_player->script())
        m_output = nullptr;
    if (!m_player->currentStep())
        tellPosition();
    showTitle();
}

// What the narration line tells when it has no message: the step in sight, or what to do next;
// past the end of a practised run, its score.
void RunController::tellPosition() {
    const Step *step = m_player->currentStep();
    if (step)
        tellStep(*step);
    else if (!m_player->isRunning() && !m_practice->verdict().isEmpty())
        tell(m_practice->verdict());
    else
        tell(m_player->isReviewing() ? Narration::reviewHint() : Narration::hint());
}

void RunController::inputChanged() {
    if (m_message && !isBusy())
        tellPosition();
}

// A save's end: where it went, elided to fit the line but whole for a screen reader; that it
// was cancelled; or, beside the box that says why, that it failed.
void RunController::saved(bool written, const QString &place, const QString &error) {
    const QString path = QDir::toNativeSeparators(place);
    if (written)
        m_controls.narration->sayWithPath(tr("Сохранено: %1"), path);
    else if (error.isEmpty())
        m_controls.narration->say(tr("Сохранение отменено"));
    else
        m_controls.narration->sayWithPath(tr("Не сохранено: %1"), path);
    m_message = true;
}

void RunController::showPaused() {
    if (m_running) {
        m_running->setText(m_player->isPaused() ? tr("Продолжить") : tr("Пауза"));
        m_controls.narration->mention(m_player->isPaused() ? tr("Пауза")
                                                           : tr("Работа продолжается"));
    }
    showTitle();
}

// The command, the block in sight and the number of blocks, the score of practice, and whether
// the run is paused or asks; at rest, and past the last step of a finished run that asked
// nothing, the title as it always is.
void RunController::showTitle() {
    const Step *step = m_player->currentStep();
    const QString practice = m_player->script() ? m_practice->titlePart() : QString();
    QString title = m_restTitle;
    if (const QString breaking = m_breakByHand ? m_breakByHand->titlePart() : QString();
        !breaking.isEmpty()) {
        title += breaking;
    } else if (m_searched >= 0) {
        title += tr(" — подбор ключа, %1 %").arg(m_searched);
    } else if (m_player->isRunning() || step || !practice.isEmpty()) {
        title += QStringLiteral(" — ") + m_commandName;
        if (step)
            title +=
                tr(", блок %1 из %2").arg(step->block + 1).arg(m_player->script()->blockCount());
        title += practice;
        if (m_player->isPaused())
            title += tr(", пауза");
    }
    if (m_controls.window->windowTitle() != title)
        m_controls.window->setWindowTitle(title);
}

void RunController::tell(const QString &sentence) {
    m_message = false;
    m_controls.narration->say(sentence);
}

void RunController::report(const QString &sentence) {
    m_controls.narration->say(sentence);
    m_message = true;
}
