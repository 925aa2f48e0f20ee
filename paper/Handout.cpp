#include "Handout.h"

#include "cipher/Printable.h"
#include "RunCamera.h"

#include "cipher/Script.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kResolution = 300;             // dots per inch
constexpr qreal kMargin = 15;                // millimetres
constexpr qreal kWidestPicture = 70;         // millimetres: a grid of 11 × 11 cells
constexpr int kSharpness = 2;                // image pixels to a pixel of the grid
constexpr qreal kGap = 4;                    // millimetres between the entries
constexpr qsizetype kLongestTitleText = 300; // characters of the text in the title

qreal mm(qreal millimetres) {
    return millimetres * kResolution / 25.4;
}

QString titleOf(const Script &script) {
    const QString command = script.command() == Command::Encrypt ? QStringLiteral("Шифрование")
                                                                 : QStringLiteral("Расшифрование");
    const QString key = script.keyed()
                            ? QStringLiteral("ключ «%1»").arg(Printable::visible(script.key()))
                            : QStringLiteral("без ключа");
    return QStringLiteral("%1, %2, таблица %3 × %4 (ширина × высота)")
        .arg(command, key)
        .arg(script.width())
        .arg(script.height());
}

// What goes down the pages: texts laid out line by line from y, which a new page sets back to
// its top.
class Flow {
public:
    Flow(QPdfWriter &writer, QPainter &painter) : m_writer(writer), m_painter(painter) {}

    qreal width() const { return m_painter.viewport().width(); }
    qreal height() const { return m_painter.viewport().height(); }

    // Starts a new page unless `space` fits below y.
    void reserve(qreal space) {
        if (m_y + space > height() && m_y > 0) {
            m_writer.newPage();
            m_y = 0;
        }
    }

    void text(const QString &text, const QFont &font, qreal left = 0) {
        QTextLayout layout(text, font, &m_writer);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width() - left);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            reserve(line.height());
            line.draw(&m_painter, QPointF(left, m_y - line.y()));
            m_y += line.height();
        }
    }

    qreal &y() { return m_y; }

private:
    QPdfWriter &m_writer;
    QPainter &m_painter;
    qreal m_y = 0;
};

} // namespace

namespace Paper {

QString writeHandout(const Script &script, const GridLook &look, const QFont &textFont,
                     const QString &file) {
    QFile output(file);
    if (!output.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удаётся записать файл «%1».").arg(file);
    QPdfWriter writer(&output);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                     QPageLayout::Millimeter));
    writer.setTitle(titleOf(script));
    writer.setCreator(QStringLiteral("Тарвелин"));

    QFont body = textFont;
    body.setPointSizeF(10);
    QFont heading = body;
    heading.setPointSizeF(13);
    heading.setBold(true);
    QFont bold = body;
    bold.setBold(true);

    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("Не удаётся записать файл «%1».").arg(file);
    Flow flow(writer, painter);
    flow.text(titleOf(script), heading);
    QString text = script.text();
    if (text.size() > kLongestTitleText)
        text = text.left(kLongestTitleText) + QStringLiteral("…");
    flow.text(QStringLiteral("Текст: «%1»").arg(Printable::visible(text)), body);
    flow.y() += mm(kGap);

    RunCamera camera(script, look);
    WorkingGrid &grid = camera.grid();
    // Every grid at one scale, the largest as wide as kWidestPicture; drawn at a few times the
    // screen's size so that it stays sharp on paper.
    const qreal scale = mm(kWidestPicture) / (11 * WorkingGrid::kCellWidth);
    const QSizeF picture(grid.width() * scale, grid.height() * scale);
    QImage image(grid.size() * kSharpness, QImage::Format_RGB32);
    const qreal textLeft = picture.width() + mm(kGap);
    const QRectF sentenceBox(textLeft, 0, flow.width() - textLeft, flow.height());
    for (int number = 1; camera.next(); ++number) {
        painter.setFont(body);
        QStringList lines = camera.sentences();
        for (QString &line : lines)
            line = Printable::visible(line);
        const QString sentence =
            QStringLiteral("Шаг %1. %2").arg(number).arg(lines.join(QLatin1Char('\n')));
        const QRectF needed =
            painter.boundingRect(sentenceBox, Qt::TextWordWrap | Qt::AlignLeft, sentence);
        const qreal entry = std::max(picture.height(), needed.height());
        flow.reserve(entry);
        QPainter imagePainter(&image);
        imagePainter.scale(kSharpness, kSharpness);
        grid.render(&imagePainter);
        imagePainter.end();
        painter.drawImage(QRectF(QPointF(0, flow.y()), picture), image);
        painter.drawText(sentenceBox.translated(0, flow.y()), Qt::TextWordWrap | Qt::AlignLeft,
                         sentence);
        flow.y() += entry + mm(kGap);
    }

    flow.text(QStringLiteral("Результат:"), bold);
    flow.text(Printable::visible(script.result()), body);
    painter.end();
    return QString();
}

} // namespace Paper
