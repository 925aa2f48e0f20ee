#include "NarrationLine.h"

#include "look/Faces.h"

#include <QAccessible>

namespace {
constexpr int kDesignPixels = 10;
} // namespace

NarrationLine::NarrationLine(QWidget *parent) : QLabel(parent) {
    for (Announcement *&announcement : m_announcements)
        announcement = new Announcement(this);
    m_elapsed.start();
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &NarrationLine::release);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(Faces::font(QStringLiteral("Tahoma"), kDesignPixels));
}

void NarrationLine::say(const QString &sentence, SpeechPace::Kind kind) {
    show(sentence, sentence, true, kind);
}

void NarrationLine::sayWithPath(const QString &sentence, const QString &path) {
    const QString whole = sentence.arg(path);
    QString shown = whole;
    // Shorter and shorter middles, down to the path's two ends.
    for (int width = fontMetrics().horizontalAdvance(path); !fits(shown) && width > 0;
         width -= width / 8 + 1)
        shown = sentence.arg(fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    show(whole, shown);
}

void NarrationLine::setScale(qreal scale) {
    const QFont design = Faces::font(QStringLiteral("Tahoma"), kDesignPixels);
    if (qFuzzyCompare(scale, 1)) {
        setFont(design);
        return;
    }
    // Glyphs widen unevenly from one size to the next: the face must not outgrow the line.
    const QString sample =
        QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщ"
                       "ъыьэюяABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                       "0123456789 «»‹›,.:;—–×");
    const qreal room = QFontMetricsF(design).horizontalAdvance(sample) * scale;
    QFont face = design;
    face.setPixelSize(int(kDesignPixels * scale));
    while (face.pixelSize() > 1 && (QFontMetricsF(face).horizontalAdvance(sample) > room ||
                                    QFontMetrics(face).lineSpacing() * 2 > contentsRect().height()))
        face.setPixelSize(face.pixelSize() - 1);
    setFont(face);
}

void NarrationLine::sayProgress(const QString &sentence) {
    const bool heard = !m_progressHeard.isValid() || m_progressHeard.hasExpired(kProgressGap);
    if (heard)
        m_progressHeard.start();
    show(sentence, sentence, heard);
}

void NarrationLine::mention(const QString &sentence) {
    announce(m_pace.arrive(now(), sentence, SpeechPace::Kind::Message));
}

bool NarrationLine::fits(const QString &shown) const {
    const QRect room = contentsRect();
    const QRect needed = fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, shown);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void NarrationLine::show(const QString &whole, const QString &shown, bool heard,
                         SpeechPace::Kind kind) {
    if (whole == m_sentence && shown == text())
        return;
    const bool changed = whole != m_sentence;
    m_sentence = whole;
    // The name changes before the text, which would otherwise tell of a label without one.
    if (heard && changed)
        announce(m_pace.arrive(now(), whole, kind));
    setText(shown);
    setToolTip(whole);
}

void NarrationLine::setClock(std::function<qint64()> clock) {
    m_clock = std::move(clock);
}

qint64 NarrationLine::now() const {
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

void NarrationLine::release() {
    announce(m_pace.release(now()));
}

// A screen reader hears a sentence from the notification's appearance: Orca speaks a notification
// as it shows, the name of any other object only while it has the focus. UI Automation turns a
// value change that carries a text into a notification that NVDA and Narrator speak; on AT-SPI
// such a change means nothing. The line's name, set before, is what a screen reader reads of
// the status bar when asked.
void NarrationLine::announce(const QList<QString> &sentences) {
    for (const QString &sentence : sentences) {
        m_heard = sentence;
        setAccessibleName(sentence);
        m_latest = (m_latest + 1) % kAnnouncements;
        announcement()->sentence = sentence;
        QAccessibleEvent shown(announcement(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
        QAccessibleValueChangeEvent told(this, sentence);
        QAccessible::updateAccessibility(&told);
#endif
    }
    const qint64 due = m_pace.due();
    if (due < 0)
        m_release.stop();
    else
        m_release.start(int(std::max<qint64>(0, due - now())));
}
