#include "MainWindow.h"

#include "AccessibleControls.h"
#include "Banner.h"
#include "KeySearch.h"
#include "MakersPage.h"
#include "NarrationLine.h"
#include "RunController.h"
#include "StepButton.h"
#include "TrackBar.h"
#include "Zoom.h"

#include "cipher/Table.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"
#include "look/Faces.h"
#include "look/Product.h"
#include "player/Player.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// The layout's size, and the band below the grid that the narration line and the step buttons
// take: the controls below the grid keep their distance from the bottom edge.
const QSize kDesignSize(523, 628);
constexpr int kBand = 24;
// The smallest outer size, frame included, less the frame as the desktop of the design draws it.
const QSize kMinimumOuterSize(539, 500);
const QSize kDesignFrame(16, 39);

const QColor kCreditColour(0x63, 0x63, 0x63);
const QColor kVersionColour(0x42, 0x42, 0x42);

constexpr int kStartSize = 8;
// The speed slider's position is 61 less the pause unit.
constexpr int kStartSpeed = 61 - Units::kStartMilliseconds;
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

// The practice button's face: a question mark, which turns light on the accent's disc while
// practice is on; large enough for the largest zoom.
QIcon practiceIcon(const QPalette &palette) {
    QIcon icon;
    const std::pair<bool, int> faces[] = {{false, 32}, {true, 32}, {false, 96}, {true, 96}};
    for (const auto &[on, pixels] : faces) {
        QPixmap pixmap(QSize(pixels, pixels));
        pixmap.setDevicePixelRatio(pixels / 16.0);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(1, 1, 14, 14);
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette.color(QPalette::Highlight));
            painter.drawEllipse(disc);
        } else {
            painter.setPen(QPen(palette.color(QPalette::ButtonText), 1));
            painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        QFont font = Faces::font(QStringLiteral("Tahoma"), 11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(on ? palette.color(QPalette::HighlightedText)
                          : palette.color(QPalette::ButtonText));
        painter.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, on ? QIcon::On : QIcon::Off);
    }
    return icon;
}

template <typename Control, typename... Args>
Control *make(QWidget *parent, const char *name, Args &&...args) {
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent), m_anchors(kDesignSize) {
    setObjectName(QStringLiteral("Form2"));
    // Before any control is built, for the interfaces are made on a control's first event.
    QAccessible::installFactory(accessibleControl);
    setWindowTitle(Product::name());
    setFont(Faces::font(QStringLiteral("Tahoma"), 11));
    resize(kDesignSize);
    buildControls();
    placeCaptions();
    wireControls();
    setMinimumSize(kMinimumOuterSize - kDesignFrame);
    const QString credit = tr("© 2026 Разработчики «Тарвелина»");
    m_credit->draw(credit, kCreditColour);
    m_credit->setAccessibleDescription(credit);
    m_version->draw(tr("Версия %1").arg(QStringLiteral(TARVELIN_VERSION_MAJOR)), kVersionColour);
    m_source->setText(QString());
    showWidth();
    showHeight();
    showSpeed();
    m_zoom = new Zoom({this,
                       &m_anchors,
                       m_grid,
                       {m_credit, m_version},
                       {m_stepBack, m_stepForward},
                       {m_width, m_height, m_speed},
                       m_practice,
                       m_narration,
                       &m_run->gridMenu()});
    connect(m_zoom, &Zoom::changed, this, [this](int percent) {
        m_run->setRestTitle(Zoom::title(Product::name(), percent));
        m_narration->mention(tr("Масштаб %1 %").arg(percent));
    });
    connect(m_zoom, &Zoom::told, m_run.get(), &RunController::report);
    m_width->setFocus();
}

MainWindow::~MainWindow() {
    disconnect(m_focusWatch);
}

Player &MainWindow::player() {
    return m_run->player();
}

void MainWindow::seedPadding(quint32 seed) {
    m_run->seedPadding(seed);
}

void MainWindow::buildControls() {
    using A = Anchors;
    m_credit = make<Banner>(this, "Image_author_copyright");
    m_anchors.place(m_credit, {260, 8, 251, 20}, A::Top | A::Right);
    // Without a home page of its own the banner opens the help that ships with the program.
    m_credit->setToolTip(hasPublicHome() ? tr("Перейти на сайт разработчика")
                                         : tr("Открыть описание программы"));
    m_credit->setAccessibleName(m_credit->toolTip());
    m_credit->setCursor(Qt::PointingHandCursor);
    m_credit->setFocusPolicy(Qt::StrongFocus);
    m_title = make<QLabel>(this, "Label2", Product::fullName());
    m_title->setFont(Faces::font(QStringLiteral("Georgia"), 21));
    m_anchors.place(m_title, {28, 25, 409, 25});
    m_version = make<Banner>(this, "Image_program_version");
    m_anchors.place(m_version, {449, 25, 62, 25}, A::Top | A::Right);

    m_widthCaption = make<QLabel>(this, "label11");
    m_anchors.place(m_widthCaption, {32, 69, 87, 13});
    m_heightCaption = make<QLabel>(this, "Label3");
    m_anchors.place(m_heightCaption, {188, 69, 84, 13});
    m_speedCaption = make<QLabel>(this, "Label8");
    m_anchors.place(m_speedCaption, {344, 69, 99, 13});
    m_width = make<TrackBar>(this, "matrix_x", 1, Table::kMaxSide, kStartSize, 3, 1);
    m_anchors.place(m_width, {24, 88, 150, 25});
    m_height = make<TrackBar>(this, "matrix_y", 1, Table::kMaxSide, kStartSize, 3, 2);
    m_anchors.place(m_height, {180, 88, 150, 25});
    m_speed = make<TrackBar>(this, "Animation_speed_value", 1, 60, kStartSpeed, 3, 2);
    m_anchors.place(m_speed, {336, 88, 150, 25});

    m_sourceCaption = make<QLabel>(this, "Label4", tr("Исходный текст"));
    m_anchors.place(m_sourceCaption, {32, 129, 83, 13});
    m_counter = make<QLabel>(this, "Label5", QStringLiteral("*"));
    m_counter->setFont(Faces::font(QStringLiteral("Tahoma"), 9));
    m_anchors.place(m_counter, {32, 145, 6, 11});
    m_source = make<CodeUnitEdit>(this, "Normal_str");
    m_anchors.place(m_source, {128, 126, 369, 43}, A::Left | A::Top | A::Right);
    m_keyCaption = make<QLabel>(this, "label_key", tr("Ключ (?)"));
    m_keyCaption->setCursor(Qt::WhatsThisCursor);
    m_anchors.place(m_keyCaption, {32, 180, 44, 13});
    m_encryptionKey = make<KeyField>(this, "encode_key");
    m_anchors.place(m_encryptionKey, {128, 177, 369, 21}, A::Left | A::Top | A::Right);

    m_grid = make<WorkingGrid>(this, "Setka", Table::kMaxSide, Table::kMaxSide);
    m_anchors.place(m_grid, {32, 204, 465, 263}, A::Left | A::Top | A::Right | A::Bottom);
    // Two lines hold every sentence whole.
    m_narration = make<NarrationLine>(this, "Narration");
    m_anchors.place(m_narration, {32, 470, 383, 24}, A::Left | A::Right | A::Bottom);
    m_practice = make<QToolButton>(this, "Practice_button");
    m_practice->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_practice->setAccessibleName(tr("Проверь себя"));
    m_anchors.place(m_practice, {417, 470, 24, 22}, A::Right | A::Bottom);
    m_stepBack = make<StepButton>(this, "Step_back", Qt::LeftArrow, tr("Шаг назад"), tr("Alt+←"));
    m_anchors.place(m_stepBack, {443, 470, 26, 22}, A::Right | A::Bottom);
    m_stepForward =
        make<StepButton>(this, "Step_forward", Qt::RightArrow, tr("Шаг вперёд"), tr("Alt+→"));
    m_anchors.place(m_stepForward, {471, 470, 26, 22}, A::Right | A::Bottom);

    m_cryptogramCaption = make<QLabel>(this, "Label6", tr("Зашифрованный текст (криптограмма)"));
    m_cryptogramCaption->setWordWrap(true);
    // As many lines as the face in use needs at the label's width: two in Tahoma.
    m_anchors.place(m_cryptogramCaption,
                    {32, 478 + kBand, 111, std::max(26, m_cryptogramCaption->heightForWidth(111))},
                    A::Left | A::Bottom);
    m_cryptogram = make<CodeUnitEdit>(this, "Shifr_str");
    m_anchors.place(m_cryptogram, {151, 478 + kBand, 346, 47}, A::Left | A::Right | A::Bottom);
    m_decryptionKeyCaption = make<QLabel>(this, "Label7", tr("Ключ криптограммы"));
    m_anchors.place(m_decryptionKeyCaption, {32, 534 + kBand, 104, 13}, A::Left | A::Bottom);
    m_decryptionKey = make<KeyField>(this, "decode_key");
    m_anchors.place(m_decryptionKey, {151, 532 + kBand, 346, 21}, A::Left | A::Right | A::Bottom);

    m_encrypt = make<QPushButton>(this, "Button1", tr("Шифровать"));
    m_anchors.place(m_encrypt, {28, 567 + kBand, 150, 25}, A::Left | A::Bottom);
    m_decrypt = make<QPushButton>(this, "Button2", tr("Расшифровать"));
    m_anchors.place(m_decrypt, {187, 567 + kBand, 150, 25}, A::Left | A::Bottom);
    m_exit = make<QPushButton>(this, "Button3", tr("Выход"));
    m_anchors.place(m_exit, {347, 567 + kBand, 150, 25}, A::Left | A::Bottom);
    // A focused button is pressed by Enter as well as by Space.
    for (QPushButton *button : {m_encrypt, m_decrypt, m_exit})
        button->setAutoDefault(true);
}

// Each caption sizes itself to its text, ends at least 2 px before its field in whichever face
// stands in for the design's, and is what a screen reader says of its control.
void MainWindow::placeCaptions() {
    for (QLabel *label :
         {m_sourceCaption, m_counter, m_keyCaption, m_decryptionKeyCaption, m_title})
        label->adjustSize();
    for (const auto &[caption, field] : {std::pair<QLabel *, QWidget *>{m_sourceCaption, m_source},
                                         {m_keyCaption, m_encryptionKey},
                                         {m_decryptionKeyCaption, m_decryptionKey}})
        fitWidth(caption, field->x() - kCaptionGap - caption->x());
    const std::pair<QLabel *, QWidget *> captions[] = {{m_widthCaption, m_width},
                                                       {m_heightCaption, m_height},
                                                       {m_speedCaption, m_speed},
                                                       {m_sourceCaption, m_source},
                                                       {m_keyCaption, m_encryptionKey},
                                                       {m_cryptogramCaption, m_cryptogram},
                                                       {m_decryptionKeyCaption, m_decryptionKey}};
    for (const auto &[label, control] : captions)
        label->setBuddy(control);
    const QString keyHint =
        tr("Введите любые неповторяющиеся символы, которые упоминались в исходном тексте");
    m_keyCaption->setToolTip(keyHint);
    m_width->setAccessibleName(tr("Ширина матрицы"));
    m_height->setAccessibleName(tr("Высота матрицы"));
    m_speed->setAccessibleName(tr("Скорость анимации"));
    // A screen reader names a control by its caption: the value is the slider's to say, and the
    // key's caption says no question mark.
    for (const auto &[caption, control] : {std::pair<QLabel *, QWidget *>{m_widthCaption, m_width},
                                           {m_heightCaption, m_height},
                                           {m_speedCaption, m_speed}})
        caption->setAccessibleName(control->accessibleName());
    for (TrackBar *slider : {m_width, m_height, m_speed})
        slider->setAccessibleDescription(
            tr("от %1 до %2").arg(slider->minimum()).arg(slider->maximum()));
    m_source->setAccessibleName(tr("Исходный текст"));
    m_encryptionKey->setAccessibleName(tr("Ключ"));
    m_encryptionKey->setAccessibleDescription(keyHint);
    m_keyCaption->setAccessibleName(m_encryptionKey->accessibleName());
    m_grid->setAccessibleName(tr("Матрица"));
    m_grid->setAccessibleDescription(tr("Меню таблицы — Shift+F10: раздаточный материал, подбор "
                                        "ключа (Ctrl+K), «Проверь себя» (Ctrl+T)"));
    m_cryptogram->setAccessibleName(tr("Зашифрованный текст (криптограмма)"));
    m_decryptionKey->setAccessibleName(tr("Ключ криптограммы"));
    m_version->setAccessibleName(tr("Версия %1").arg(QStringLiteral(TARVELIN_VERSION_MAJOR)));
}

void MainWindow::wireControls() {
    QWidget *const tabOrder[] = {m_width,         m_height,      m_grid,    m_practice,
                                 m_stepBack,      m_stepForward, m_encrypt, m_decrypt,
                                 m_exit,          m_cryptogram,  m_source,  m_encryptionKey,
                                 m_decryptionKey, m_speed,       m_credit};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_width, &TrackBar::changed, this, &MainWindow::showWidth);
    connect(m_height, &TrackBar::changed, this, &MainWindow::showHeight);
    connect(m_speed, &TrackBar::changed, this, &MainWindow::showSpeed);
    connect(m_source, &CodeUnitEdit::changed, this, &MainWindow::countSource);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now == m_source)
                m_source->setAccessibleDescription(m_counter->text());
        });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_credit, &Banner::clicked, this, &MainWindow::openMakersPage);
    m_run = std::make_unique<RunController>(RunController::Controls{
        this, m_encrypt, m_decrypt, m_stepBack, m_stepForward, m_practice, m_narration, m_grid,
        m_source, m_cryptogram, m_encryptionKey, m_decryptionKey, m_width, m_height});
    m_practice->defaultAction()->setIcon(practiceIcon(palette()));
    // «Ключ» takes typing while a key is searched for, and the search's end gives the sliders
    // back the state they had at its start: the lock is taken again from the keys as they stand.
    connect(&m_run->keySearch(), &KeySearch::searchingChanged, this, [this](bool searching) {
        if (!searching)
            lockSizesToKey(m_encryptionKey);
    });
    // A key locks the sizes on every change of its text, and only then: a key release that
    // changes nothing, such as that of the Tab that brings the focus into the other key field,
    // leaves the lock alone. The narration line says so when the lock changes the table, after
    // the run's controller has seen the key's change.
    for (KeyField *key : {m_encryptionKey, m_decryptionKey}) {
        connect(key, &QLineEdit::textChanged, this, [this, key] { lockSizesToKey(key); });
        connect(key, &KeyField::cutShort, this, [this](int taken, int offered) {
            m_run->report(tr("Ключ — не длиннее %1 знаков: вставлено %2 из %3, таблица %1 × %1")
                              .arg(KeyField::kMaxLength)
                              .arg(taken)
                              .arg(offered));
        });
    }
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_anchors.apply(size());
}

// Closing the window ends the program as «Выход» does; a run in progress stops first.
void MainWindow::closeEvent(QCloseEvent *event) {
    m_run->stop();
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

// No control takes Esc for itself, so it reaches the window wherever the focus is: during a run
// or a key's search it stops it; else it leaves full screen.
void MainWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_run->isBusy())
        m_run->stop();
    else if (event->key() == Qt::Key_Escape && m_zoom->isFullScreen())
        m_zoom->setFullScreen(false);
    else
        QWidget::keyPressEvent(event);
}

void MainWindow::showWidth() {
    m_widthCaption->setText(tr("Ширина матрицы (%1)").arg(m_width->value()));
    m_widthCaption->adjustSize();
    m_grid->cells().setColumnCount(m_width->value());
}

void MainWindow::showHeight() {
    m_heightCaption->setText(tr("Высота матрицы (%1)").arg(m_height->value()));
    m_heightCaption->adjustSize();
    m_grid->cells().setRowCount(m_height->value());
}

// The pause unit in milliseconds: 60 at the slowest position, 1 at the fastest.
void MainWindow::showSpeed() {
    const int position = m_speed->value();
    m_speedCaption->setText(tr("Скорость анимации (%1)").arg(position));
    m_speedCaption->adjustSize();
    m_run->player().setPauseUnit(m_speed->maximum() - position + 1);
}

// The source's length in code units, each line break two.
void MainWindow::countSource() {
    m_counter->setText(tr("введено %1").arg(m_source->text().size()));
    m_counter->adjustSize();
    // The count is part of the field's description; a screen reader would say a description that
    // changes while the field has the focus at every key, so it is brought up to date as the field
    // takes the focus.
    if (!m_source->hasFocus())
        m_source->setAccessibleDescription(m_counter->text());
}

// A key makes the table a square of its length and holds the size sliders there. A key field
// emptied hands the table to the other key while that one stands; with both empty the sliders
// move again.
void MainWindow::lockSizesToKey(const KeyField *key) {
    if (key->text().isEmpty())
        key = key == m_encryptionKey ? m_decryptionKey : m_encryptionKey;
    const int length = int(key->text().size());
    if (length > 0 && (m_width->value() != length || m_height->value() != length)) {
        m_width->setValue(length);
        m_height->setValue(length);
        m_run->report(tr("Таблица %1 × %1: её сторона — длина ключа").arg(length));
    }
    m_width->setEnabled(length == 0);
    m_height->setEnabled(length == 0);
}

void MainWindow::openMakersPage() {
    QDesktopServices::openUrl(makersPage());
}
