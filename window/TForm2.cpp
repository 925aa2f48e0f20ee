#include "TForm2.h"

#include "Banner.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "MakersPage.h"
#include "PaperMenu.h"
#include "RunControls.h"
#include "StepButton.h"
#include "TrackBar.h"
#include "look/Faces.h"

#include "BuildInfo.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/RunCheck.h"
#include "cipher/Script.h"
#include "cipher/Table.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

namespace {

// The layout's size, and the band below the grid that the narration line and the step buttons
// take: the controls below the grid keep their distance from the bottom edge.
const QSize kDesignSize(523, 628);
constexpr int kBand = 24;
// The smallest outer size, frame included, less the frame as the desktop of the design draws it.
const QSize kMinimumOuterSize(539, 500);
const QSize kDesignFrame(16, 39);

const QString kTitle = QStringLiteral("Тарвелин");
const QString kCreditLine = QStringLiteral("© 2026 Разработчики «Тарвелина»");
const QString kVersionLine = QStringLiteral("Версия " TARVELIN_VERSION_MAJOR);
const QColor kCreditColour(0x63, 0x63, 0x63);
const QColor kVersionColour(0x42, 0x42, 0x42);

const QString kEmptySource = QStringLiteral("Исходный текст пуст!\nВведите исходный текст");
const QString kEmptyCryptogram =
    QStringLiteral("Зашифрованный текст пустой!\nВведите зашифрованный текст");
const QString kKeyTooLong = QStringLiteral(
    "Ключ длиннее стороны матрицы!\nКлюч должен быть не длиннее ширины и высоты матрицы");
const QString kKeyRepeats =
    QStringLiteral("Символ ключа повторяется!\nСимволы ключа не должны повторяться");
const QString kKeyHint =
    QStringLiteral("Введите любые неповторяющиеся символы, которые упоминались в исходном тексте");

constexpr int kStartSize = 8;
constexpr int kStartSpeed = 55;

constexpr int kCaptionGap = 2;

// Makes the label's face smaller, a pixel at a time, until its text fits the width.
void fitWidth(QLabel *label, int width) {
    QFont font = label->font();
    while (label->sizeHint().width() > width && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    label->adjustSize();
}

template <typename Control, typename... Args>
Control *make(QWidget *parent, const char *name, Args &&...args) {
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent), m_anchors(kDesignSize),
      m_padding(std::make_unique<Padding>(quint32(QDateTime::currentMSecsSinceEpoch()))) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(kTitle);
    setFont(Faces::font(QStringLiteral("Tahoma"), 11));
    resize(kDesignSize);
    buildControls();
    FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::buildControls() {
    using A = Anchors;
    Image_author_copyright = make<Banner>(this, "Image_author_copyright");
    m_anchors.place(Image_author_copyright, {260, 8, 251, 20}, A::Top | A::Right);
    const QString creditHint = QStringLiteral("Перейти на сайт разработчика");
    Image_author_copyright->setToolTip(creditHint);
    Image_author_copyright->setCursor(Qt::PointingHandCursor);
    Image_author_copyright->setFocusPolicy(Qt::StrongFocus);

    Label2 = make<QLabel>(this, "Label2", QStringLiteral("Шифратор «Тарвелин»"));
    Label2->setFont(Faces::font(QStringLiteral("Georgia"), 21));
    m_anchors.place(Label2, {28, 25, 409, 25});

    Image_program_version = make<Banner>(this, "Image_program_version");
    m_anchors.place(Image_program_version, {449, 25, 62, 25}, A::Top | A::Right);

    label11 = make<QLabel>(this, "label11", QStringLiteral("Ширина матрицы"));
    m_anchors.place(label11, {32, 69, 87, 13});
    Label3 = make<QLabel>(this, "Label3", QStringLiteral("Высота матрицы"));
    m_anchors.place(Label3, {188, 69, 84, 13});
    Label8 = make<QLabel>(this, "Label8", QStringLiteral("Скорость анимации"));
    m_anchors.place(Label8, {344, 69, 99, 13});

    matrix_x = make<TrackBar>(this, "matrix_x", 1, Table::kMaxSide, kStartSize, 3, 1);
    m_anchors.place(matrix_x, {24, 88, 150, 25});
    matrix_y = make<TrackBar>(this, "matrix_y", 1, Table::kMaxSide, kStartSize, 3, 2);
    m_anchors.place(matrix_y, {180, 88, 150, 25});
    Animation_speed_value = make<TrackBar>(this, "Animation_speed_value", 1, 60, kStartSpeed, 3, 2);
    m_anchors.place(Animation_speed_value, {336, 88, 150, 25});

    Label4 = make<QLabel>(this, "Label4", QStringLiteral("Исходный текст"));
    m_anchors.place(Label4, {32, 129, 83, 13});
    Label5 = make<QLabel>(this, "Label5", QStringLiteral("*"));
    Label5->setFont(Faces::font(QStringLiteral("Tahoma"), 9));
    m_anchors.place(Label5, {32, 145, 6, 11});
    Normal_str = make<CodeUnitEdit>(this, "Normal_str");
    m_anchors.place(Normal_str, {128, 126, 369, 43}, A::Left | A::Top | A::Right);

    label_key = make<QLabel>(this, "label_key", QStringLiteral("Ключ (?)"));
    label_key->setCursor(Qt::WhatsThisCursor);
    m_anchors.place(label_key, {32, 180, 44, 13});
    encode_key = make<KeyField>(this, "encode_key");
    m_anchors.place(encode_key, {128, 177, 369, 21}, A::Left | A::Top | A::Right);

    Setka = make<WorkingGrid>(this, "Setka", Table::kMaxSide, Table::kMaxSide);
    m_anchors.place(Setka, {32, 204, 465, 263}, A::Left | A::Top | A::Right | A::Bottom);

    // Two lines hold every sentence whole.
    Narration = make<QLabel>(this, "Narration");
    Narration->setTextFormat(Qt::PlainText);
    Narration->setWordWrap(true);
    Narration->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Narration->setFont(Faces::font(QStringLiteral("Tahoma"), 10));
    m_anchors.place(Narration, {32, 470, 407, 24}, A::Left | A::Right | A::Bottom);
    Step_back = make<StepButton>(this, "Step_back", Qt::LeftArrow, QStringLiteral("Шаг назад"),
                                 QStringLiteral("Alt+←"));
    m_anchors.place(Step_back, {443, 470, 26, 22}, A::Right | A::Bottom);
    Step_forward = make<StepButton>(this, "Step_forward", Qt::RightArrow,
                                    QStringLiteral("Шаг вперёд"), QStringLiteral("Alt+→"));
    m_anchors.place(Step_forward, {471, 470, 26, 22}, A::Right | A::Bottom);

    Label6 = make<QLabel>(this, "Label6", QStringLiteral("Зашифрованный текст (криптограмма)"));
    Label6->setWordWrap(true);
    // As many lines as the face in use needs at the label's width: two in Tahoma.
    m_anchors.place(Label6, {32, 478 + kBand, 111, std::max(26, Label6->heightForWidth(111))},
                    A::Left | A::Bottom);
    Shifr_str = make<CodeUnitEdit>(this, "Shifr_str");
    m_anchors.place(Shifr_str, {151, 478 + kBand, 346, 47}, A::Left | A::Right | A::Bottom);

    Label7 = make<QLabel>(this, "Label7", QStringLiteral("Ключ криптограммы"));
    m_anchors.place(Label7, {32, 534 + kBand, 104, 13}, A::Left | A::Bottom);
    decode_key = make<KeyField>(this, "decode_key");
    m_anchors.place(decode_key, {151, 532 + kBand, 346, 21}, A::Left | A::Right | A::Bottom);

    Button1 = make<QPushButton>(this, "Button1", QStringLiteral("Шифровать"));
    m_anchors.place(Button1, {28, 567 + kBand, 150, 25}, A::Left | A::Bottom);
    Button2 = make<QPushButton>(this, "Button2", QStringLiteral("Расшифровать"));
    m_anchors.place(Button2, {187, 567 + kBand, 150, 25}, A::Left | A::Bottom);
    Button3 = make<QPushButton>(this, "Button3", QStringLiteral("Выход"));
    m_anchors.place(Button3, {347, 567 + kBand, 150, 25}, A::Left | A::Bottom);

    for (QLabel *label : {label11, Label3, Label8, Label4, Label5, label_key, Label7, Label2})
        label->adjustSize();
    // A caption ends at least 2 px before its field, in whichever face stands in for the
    // design's.
    for (const auto &[caption, field] : {std::pair<QLabel *, QWidget *>{Label4, Normal_str},
                                         {label_key, encode_key},
                                         {Label7, decode_key}})
        fitWidth(caption, field->x() - kCaptionGap - caption->x());
    // A focused button is pressed by Enter as well as by Space.
    for (QPushButton *button : {Button1, Button2, Button3})
        button->setAutoDefault(true);

    // What a screen reader says of each control: its caption.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {label11, matrix_x},  {Label3, matrix_y},      {Label8, Animation_speed_value},
        {Label4, Normal_str}, {label_key, encode_key}, {Label6, Shifr_str},
        {Label7, decode_key}};
    for (const auto &[label, control] : captions)
        label->setBuddy(control);
    matrix_x->setAccessibleName(QStringLiteral("Ширина матрицы"));
    matrix_y->setAccessibleName(QStringLiteral("Высота матрицы"));
    Animation_speed_value->setAccessibleName(QStringLiteral("Скорость анимации"));
    Normal_str->setAccessibleName(QStringLiteral("Исходный текст"));
    encode_key->setAccessibleName(QStringLiteral("Ключ"));
    encode_key->setAccessibleDescription(kKeyHint);
    Setka->setAccessibleName(QStringLiteral("Матрица"));
    Shifr_str->setAccessibleName(QStringLiteral("Зашифрованный текст (криптограмма)"));
    decode_key->setAccessibleName(QStringLiteral("Ключ криптограммы"));
    Image_author_copyright->setAccessibleName(creditHint);
    Image_program_version->setAccessibleName(kVersionLine);

    QWidget *tabOrder[] = {matrix_x,
                           matrix_y,
                           Setka,
                           Step_back,
                           Step_forward,
                           Button1,
                           Button2,
                           Button3,
                           Shifr_str,
                           Normal_str,
                           encode_key,
                           decode_key,
                           Animation_speed_value,
                           Image_author_copyright};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    matrix_x->setFocus();

    connect(matrix_x, &TrackBar::changed, this, &TForm2::matrix_xChange);
    connect(matrix_y, &TrackBar::changed, this, &TForm2::matrix_yChange);
    connect(Animation_speed_value, &TrackBar::changed, this, &TForm2::Animation_speed_valueChange);
    connect(Normal_str, &CodeUnitEdit::changed, this, &TForm2::Normal_strChange);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Image_author_copyright, &Banner::clicked, this, &TForm2::Image_author_copyrightClick);
    m_player = new Player(*Setka, this);
    m_player->setObjectName(QStringLiteral("player"));
    connect(m_player, &Player::finished, this, &TForm2::runEnded);
    connect(m_player, &Player::stepShown, this, &TForm2::showStep);
    connect(m_player, &Player::positionChanged, this, &TForm2::showPosition);
    connect(Step_back, &QToolButton::clicked, m_player, &Player::stepBack);
    connect(Step_forward, &QToolButton::clicked, m_player, &Player::stepForward);
    // Alt+← and Alt+→ step from anywhere in the window.
    const auto shortcut = [this](QKeyCombination keys, StepButton *button) {
        auto *action = new QShortcut(QKeySequence(keys), this);
        connect(action, &QShortcut::activated, button, [button] {
            if (button->canStep())
                button->click();
        });
    };
    shortcut(Qt::ALT | Qt::Key_Left, Step_back);
    shortcut(Qt::ALT | Qt::Key_Right, Step_forward);
    // A look back at a finished run ends when what it was made from, or its output, changes.
    // An edit, an undo or a redo of the output during a look back applies to the run's whole
    // writing: the look back ends first.
    for (CodeUnitEdit *field : {Normal_str, Shifr_str}) {
        connect(field, &CodeUnitEdit::edited, this, [this, field] { fieldEdited(field); });
        connect(field, &CodeUnitEdit::aboutToEdit, this, [this, field] {
            if (field == m_runOutput)
                m_player->endReview();
        });
    }
    for (TrackBar *size : {matrix_x, matrix_y})
        connect(size, &TrackBar::changed, this, [this] { fieldEdited(nullptr); });
    for (KeyField *field : {encode_key, decode_key})
        connect(field, &QLineEdit::textChanged, this, [this] { fieldEdited(nullptr); });
    m_runControls = std::make_unique<RunControls>(this, Button1, Button2, *m_player);
    // A save says where it went on the narration line; a failure says why in a box of its own.
    auto *paper = new PaperMenu(*Setka, *m_player);
    connect(paper, &PaperMenu::finished, this,
            [this](bool written, const QString &place, const QString &) {
                if (written)
                    showNarration(tr("Сохранено: %1").arg(QDir::toNativeSeparators(place)));
            });
    connect(encode_key, &KeyField::keyReleased, this, &TForm2::encode_keyKeyUp);
    connect(decode_key, &KeyField::keyReleased, this, &TForm2::decode_keyKeyUp);
    connect(encode_key, &QLineEdit::textChanged, this, &TForm2::encode_keyKeyUp);
    connect(decode_key, &QLineEdit::textChanged, this, &TForm2::decode_keyKeyUp);
}

void TForm2::FormCreate() {
    Image_author_copyright->draw(kCreditLine, kCreditColour);
    Image_program_version->draw(kVersionLine, kVersionColour);
    Setka->cells().setColumnCount(matrix_x->value());
    Setka->cells().setRowCount(matrix_y->value());
    Animation_speed_value->setValue(kStartSpeed);
    setMinimumSize(kMinimumOuterSize - kDesignFrame);
    Normal_str->setText(QString());
    label_key->setToolTip(kKeyHint);
    showPosition();
    matrix_xChange();
    matrix_yChange();
    Animation_speed_valueChange();
}

void TForm2::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_anchors.apply(size());
}

// Closing the window ends the program as "Выход" does; a run in progress stops first.
void TForm2::closeEvent(QCloseEvent *event) {
    m_player->stop();
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

// No control takes Esc for itself, so it reaches the window wherever the focus is: during a run
// it stops the run.
void TForm2::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_player->isRunning())
        m_runControls->stop();
    else
        QWidget::keyPressEvent(event);
}

void TForm2::matrix_xChange() {
    label11->setText(QStringLiteral("Ширина матрицы (%1)").arg(matrix_x->value()));
    label11->adjustSize();
    Setka->cells().setColumnCount(matrix_x->value());
}

void TForm2::matrix_yChange() {
    Label3->setText(QStringLiteral("Высота матрицы (%1)").arg(matrix_y->value()));
    Label3->adjustSize();
    Setka->cells().setRowCount(matrix_y->value());
}

void TForm2::Animation_speed_valueChange() {
    const int position = Animation_speed_value->value();
    Label8->setText(QStringLiteral("Скорость анимации (%1)").arg(position));
    Label8->adjustSize();
    m_player->setPauseUnit(Animation_speed_value->maximum() - position + 1);
}

int TForm2::animationDelay() const {
    return m_player->pauseUnit();
}

void TForm2::seedPadding(quint32 seed) {
    m_padding = std::make_unique<Padding>(seed);
}

void TForm2::Normal_strChange() {
    Label5->setText(QStringLiteral("введено %1").arg(Normal_str->text().size()));
    Label5->adjustSize();
}

void TForm2::encode_keyKeyUp() {
    lockSizesToKey(encode_key);
}

void TForm2::decode_keyKeyUp() {
    lockSizesToKey(decode_key);
}

// A key makes the table a square of its length and holds the size sliders there; an empty key
// field lets them move again.
void TForm2::lockSizesToKey(const KeyField *field) {
    const int length = int(field->text().size());
    if (length > 0) {
        matrix_x->setValue(length);
        matrix_y->setValue(length);
    }
    matrix_x->setEnabled(length == 0);
    matrix_y->setEnabled(length == 0);
}

void TForm2::Image_author_copyrightClick() {
    QDesktopServices::openUrl(makersPage());
}

void TForm2::Button3Click() {
    close();
}

void TForm2::Button1Click() {
    runCommand({Button1, QStringLiteral("шифрование"), Normal_str, encode_key, Shifr_str,
                kEmptySource, Command::Encrypt});
}

void TForm2::Button2Click() {
    runCommand({Button2, QStringLiteral("расшифрование"), Shifr_str, decode_key, Normal_str,
                kEmptyCryptogram, Command::Decrypt});
}

// The common road of the two cipher commands. During a run a cipher button controls the run in
// progress and never starts another; nor does a click that comes as the second of a double
// click on the button that stopped a run. The inputs are read once; the size sliders and the key
// fields stay locked until the run ends.
void TForm2::runCommand(const CipherCommand &command) {
    if (m_player->isRunning()) {
        m_runControls->pressed(command.button);
        return;
    }
    if (m_sinceStop.isValid() && m_sinceStop.elapsed() < QApplication::doubleClickInterval())
        return;
    m_player->endReview();
    const QString text = command.input->text();
    const QString key = command.key->text();
    const int width = matrix_x->value();
    const int height = matrix_y->value();
    // A text of spaces alone is encrypted to nothing, an empty cryptogram without a message box;
    // the narration line says why.
    const RunProblem problem = RunCheck::run(command.kind, text, width, height, key);
    switch (problem.kind) {
    case RunProblem::None:
    case RunProblem::OnlySpaces:
        break;
    case RunProblem::EmptyText:
        showError(command.emptyMessage);
        return;
    case RunProblem::SideOutOfRange: // the sliders keep the sides in range
    case RunProblem::KeyLongerThanSide:
        showError(kKeyTooLong);
        return;
    case RunProblem::RepeatedKeyCharacter:
        showError(kKeyRepeats);
        return;
    }
    m_runLock.emplace(std::initializer_list<QWidget *>{matrix_x, matrix_y, encode_key, decode_key});
    m_runOutput = command.output;
    // Everything the run writes into its output is one step for the field's undo.
    m_runWrite.emplace(*m_runOutput);
    m_runOutput->setText(QString());
    m_runControls->started(command.button, command.name);
    auto script =
        std::make_shared<const Script>(command.kind, text, width, height, key, *m_padding);
    Player::Output output;
    output.append = [this](const QString &piece) { m_runOutput->append(piece); };
    output.chop = [this](int length) { m_runOutput->chop(length); };
    m_player->start(std::move(script), std::move(output));
    if (problem.kind == RunProblem::OnlySpaces)
        showNarration(Narration::onlySpacesHint());
}

void TForm2::runEnded(bool stopped) {
    if (stopped)
        m_sinceStop.start();
    m_runWrite.reset();
    m_runLock.reset();
    m_runControls->ended();
}

// An edit of the user's: of the run's output, it keeps the steps so far from being taken back;
// of anything a run is made from, or of the output, it ends the look back at a finished run.
void TForm2::fieldEdited(const CodeUnitEdit *field) {
    if (!m_player->script())
        return;
    if (field && field == m_runOutput)
        m_player->keepOutputFromNowOn();
    else if (m_player->isReviewing())
        m_player->endReview();
}

void TForm2::showStep(const Step &step) {
    if (const auto script = m_player->script())
        showNarration(Narration::describe(*script, step));
}

void TForm2::showPosition() {
    Step_back->setCanStep(m_player->canStepBack());
    Step_forward->setCanStep(m_player->canStepForward());
    if (!m_player->script())
        m_runOutput = nullptr;
    if (!m_player->currentStep())
        showNarration(m_player->isReviewing() ? Narration::reviewHint() : Narration::hint());
}

// The narration line shows the whole sentence; so do its tooltip and what a screen reader reads.
void TForm2::showNarration(const QString &sentence) {
    if (sentence == m_narration)
        return;
    m_narration = sentence;
    Narration->setText(sentence);
    Narration->setToolTip(sentence);
    Narration->setAccessibleName(sentence);
    QAccessibleEvent changed(Narration, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The message is modal, and the window's events go on running while it is shown.
void TForm2::showError(const QString &message) {
    auto *box = new QMessageBox(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
