#include "Pages.h"

#include "BuildInfo.h"

#include "look/Faces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QHashSeed>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <numeric>

namespace {

using Paper::Entry;

constexpr qreal kMargin = 15; // millimetres

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

void prepare(QPdfWriter &writer, const QString &title) {
    writer.setResolution(Paper::kDotsPerInch);
    writer.setPageLayout(a4());
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
}

// Lays pieces onto pages one under another: a piece goes onto a new page when it starts a sheet
// or would not fit under the ones before.
class Pager {
public:
    explicit Pager(const Paper::Document &document)
        : m_top(document.pageHeading ? Paper::pageHeadingHeight() : 0),
          m_room(Paper::pageHeight() - m_top) {}

    // Places `entry`: true when it begins a page after the first.
    bool place(const Entry &entry) {
        const bool turn = m_y > 0 && (entry.startsSheet || m_y + entry.height > m_room);
        if (turn)
            m_y = 0;
        if (m_sheets.isEmpty() || (turn && entry.startsSheet))
            m_sheets.append(1);
        else if (turn)
            ++m_sheets.last();
        m_at = m_top + m_y;
        m_y += entry.height;
        return turn;
    }
    // Where the piece placed last goes on its page.
    qreal at() const { return m_at; }
    // The pages of each sheet so far.
    const QVector<int> &sheets() const { return m_sheets; }

private:
    qreal m_top;
    qreal m_room;
    qreal m_y = 0;
    qreal m_at = 0;
    QVector<int> m_sheets;
};

// The pages of each of the document's sheets.
QVector<int> sheetPages(const Paper::Document &document) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    prepare(writer, document.title);
    const Paper::Flow flow = document.flow(writer);
    Pager pager(document);
    Entry entry;
    while (flow(entry))
        pager.place(entry);
    return pager.sheets().isEmpty() ? QVector<int>{1} : pager.sheets();
}

void headPage(QPainter &painter, const Paper::Document &document, const QVector<int> &pages,
              const Pager &pager) {
    if (!document.pageHeading || pager.sheets().isEmpty())
        return;
    const int sheet = int(pager.sheets().size() - 1);
    painter.save();
    painter.setFont(Paper::Fonts().small);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, Paper::pageWidth(), Paper::pageHeadingHeight()),
                     Qt::AlignRight | Qt::AlignTop,
                     document.pageHeading(sheet, pager.sheets().last(), pages.value(sheet)));
    painter.restore();
}

// Draws the document's pages on `device`: false when the work was cancelled or the painter could
// not begin.
bool draw(const Paper::Document &document, QIODevice &device, const Paper::Progress &progress) {
    // The writer lists the document's faces in a hash's order: a fixed seed gives the same bytes
    // again. It only touches hashes made from now on.
    QHashSeed::setDeterministicGlobalSeed();
    // Counted only for a document that heads its pages or work that is told how far it has come.
    const QVector<int> counted =
        document.pageHeading || progress.tell ? sheetPages(document) : QVector<int>();
    const int pages = std::accumulate(counted.begin(), counted.end(), 0);
    QPdfWriter writer(&device);
    prepare(writer, document.title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const Paper::Flow flow = document.flow(writer);
    int page = 1;
    int headed = 0; // the last page headed
    Pager pager(document);
    Entry entry;
    while (flow(entry)) {
        if (progress.cancelled()) {
            painter.end();
            return false;
        }
        if (pager.place(entry)) {
            writer.newPage();
            progress.report(page++, pages);
        }
        if (headed < page) {
            headPage(painter, document, counted, pager);
            headed = page;
        }
        entry.paint(painter, pager.at());
    }
    painter.end();
    progress.report(pages, pages);
    return true;
}

// The PDF's creation date in its information made noon UTC of `date`, with the offsets of the
// xref table that lie behind it; an identifier drawn from what it then holds added to the
// trailer. A PDF that is not laid out as expected is left as it is.
void stamp(QByteArray &pdf, const QDate &date) {
    const QByteArray opening = "/CreationDate (";
    const qsizetype from = pdf.indexOf(opening);
    const qsizetype to = from < 0 ? -1 : pdf.indexOf(')', from);
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    const qsizetype trailer = pdf.lastIndexOf("trailer\n<<\n");
    if (to < 0 || table < to || trailer < table || pdf.indexOf("/ID", trailer) >= 0)
        return;
    const QByteArray fixed = "D:" + date.toString(u"yyyyMMdd").toLatin1() + "120000Z";
    const qsizetype start = from + opening.size();
    const qsizetype shift = fixed.size() - (to - start);

    // Each entry: ten digits of offset, a space, five of generation, a space, a letter, a space
    // and a line end.
    constexpr qsizetype kEntry = 20;
    const qsizetype header = pdf.indexOf('\n', table + 6);
    bool counted = false;
    const QList<QByteArray> counts = pdf.mid(table + 6, header - table - 6).split(' ');
    const qsizetype entries = counts.size() == 2 ? counts[1].toLongLong(&counted) : 0;
    if (!counted || header + 1 + entries * kEntry > trailer)
        return;
    for (qsizetype i = 0; i < entries; ++i) {
        const qsizetype at = header + 1 + i * kEntry;
        const qint64 offset = pdf.mid(at, 10).toLongLong();
        if (offset > start)
            pdf.replace(at, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
    }
    const QByteArray startKeyword = "startxref\n";
    const qsizetype startAt = pdf.indexOf(startKeyword, trailer);
    if (startAt < 0)
        return;
    const qsizetype numberAt = startAt + startKeyword.size();
    const qsizetype numberEnd = pdf.indexOf('\n', numberAt);
    pdf.replace(numberAt, numberEnd - numberAt,
                QByteArray::number(pdf.mid(numberAt, numberEnd - numberAt).toLongLong() + shift));
    pdf.replace(start, to - start, fixed);
    const QByteArray hex = QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex();
    pdf.insert(trailer + shift + 11, "/ID [ <" + hex + "> <" + hex + "> ]\n");
}

} // namespace

namespace Paper {

qreal mm(qreal millimetres) {
    return millimetres * kDotsPerInch / 25.4;
}

Fonts::Fonts() {
    const qreal points = kDotsPerInch / 72.0;
    body = Faces::font(QStringLiteral("Tahoma"), 10);
    body.setPixelSize(int(10 * points));
    heading = body;
    heading.setPixelSize(int(13 * points));
    heading.setBold(true);
    bold = body;
    bold.setBold(true);
    small = body;
    small.setPixelSize(int(8 * points));
    smallBold = small;
    smallBold.setBold(true);
}

qreal pageWidth() {
    return a4().paintRectPixels(kDotsPerInch).width();
}

qreal pageHeight() {
    return a4().paintRectPixels(kDotsPerInch).height();
}

QVector<Entry> texts(QPaintDevice &device, const QVector<std::pair<QString, QFont>> &pieces,
                     qreal left, qreal width, bool byLine) {
    QVector<Entry> entries;
    qreal height = 0;
    for (const auto &[text, font] : pieces) {
        auto layout = std::make_shared<QTextLayout>(text, font, &device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, byLine ? 0 : height));
            height += line.height();
            if (byLine)
                entries.append({line.height(), [layout, left, index = line.lineNumber()](
                                                   QPainter &painter, qreal top) {
                                    layout->lineAt(index).draw(&painter, QPointF(left, top));
                                }});
        }
        layout->endLayout();
        if (!byLine)
            entries.append({0, [layout, left](QPainter &painter, qreal top) {
                                layout->draw(&painter, QPointF(left, top));
                            }});
    }
    if (byLine)
        return entries;
    const auto parts = entries;
    return {{height, [parts](QPainter &painter, qreal top) {
                 for (const Entry &part : parts)
                     part.paint(painter, top);
             }}};
}

Entry text(QPaintDevice &device, const QVector<std::pair<QString, QFont>> &pieces, qreal left,
           qreal width) {
    return texts(device, pieces, left, width, false).front();
}

qreal pageHeadingHeight() {
    return mm(6);
}

int pageCount(const Document &document) {
    const QVector<int> pages = sheetPages(document);
    return std::accumulate(pages.begin(), pages.end(), 0);
}

QString writePdf(const Document &document, Files::OutputFile &output, const Progress &progress) {
    if (output.name().isEmpty())
        return cannotWrite(output.name(),
                           QCoreApplication::translate("Handout", "имя файла пусто"));
    if (!output.open())
        return cannotWrite(output.name(), output.error());
    if (!draw(document, output.device(), progress)) {
        output.cancel();
        return progress.cancelled() ? QString() : cannotWrite(output.name(), output.error());
    }
    return QString();
}

QString writePdf(const Document &document, const QString &file, const Progress &progress) {
    Files::OutputFile output(file);
    if (const QString error = writePdf(document, output, progress);
        !error.isEmpty() || progress.cancelled())
        return error;
    return output.commit() ? QString() : cannotWrite(file, output.error());
}

std::optional<QByteArray> fixedPdf(const Document &document, const Progress &progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!draw(document, buffer, progress))
        return std::nullopt;
    QByteArray pdf = buffer.data();
    stamp(pdf, QDate::fromString(QStringLiteral(TARVELIN_RELEASE_DATE), Qt::ISODate));
    return pdf;
}

} // namespace Paper
