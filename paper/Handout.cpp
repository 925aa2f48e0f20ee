#include "Handout.h"

#include "BlockSummary.h"

#include "cipher/Narration.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "cipher/Table.h"
#include "grid/GridModel.h"
#include "look/Faces.h"
#include "look/GridPainter.h"
#include "player/StepCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace {

using Paper::Detail;

constexpr int kDotsPerInch = 300;
constexpr qreal kMargin = 15;                // millimetres
constexpr qreal kSummaryCell = 7;            // millimetres: 11 cells fill half a page's width
constexpr qreal kStepCell = 4;               // millimetres
constexpr qreal kGap = 4;                    // millimetres between the entries
constexpr qsizetype kLongestTitleText = 300; // characters of the text in the title

qreal mm(qreal millimetres) {
    return millimetres * kDotsPerInch / 25.4;
}

// The handout's words, in the interface's language.
struct HandoutWords {
    Q_DECLARE_TR_FUNCTIONS(Handout)
};

QString titleOf(const Script &script) {
    const QString command = script.command() == Command::Encrypt
                                ? HandoutWords::tr("Шифрование")
                                : HandoutWords::tr("Расшифрование");
    const QString key = script.keyed()
                            ? HandoutWords::tr("ключ %1").arg(Printable::quoted(script.key()))
                            : HandoutWords::tr("без ключа");
    return HandoutWords::tr("%1, %2, таблица %3 × %4 (ширина × высота)")
        .arg(command, key)
        .arg(script.width())
        .arg(script.height());
}

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

// A piece of a page, as tall as it is, drawn from its top.
struct Entry {
    qreal height = 0;
    std::function<void(QPainter &, qreal top)> paint;
};

// What a handout holds, piece after piece, laid out on the pages of its writer: the same
// pieces for counting the pages and for drawing them.
class Layout {
public:
    Layout(std::shared_ptr<const Script> script, Detail detail, QPdfWriter &writer)
        : m_script(*script), m_detail(detail), m_writer(writer),
          m_cursor(std::move(script), m_cells) {
        const qreal points = kDotsPerInch / 72.0;
        m_body = Faces::font(QStringLiteral("Tahoma"), 10);
        m_body.setPixelSize(int(10 * points));
        m_heading = m_body;
        m_heading.setPixelSize(int(13 * points));
        m_heading.setBold(true);
        m_bold = m_body;
        m_bold.setBold(true);
        m_small = m_body;
        m_small.setPixelSize(int(8 * points));
        m_smallBold = m_small;
        m_smallBold.setBold(true);
        m_width = a4().paintRectPixels(kDotsPerInch).width();
        m_height = a4().paintRectPixels(kDotsPerInch).height();
    }

    qreal pageHeight() const { return m_height; }

    // Lays the handout out a piece at a time; false after the last one.
    bool next(Entry &entry) {
        if (m_part == Part::Title) {
            QString text = m_script.text();
            if (text.size() > kLongestTitleText)
                text = text.left(kLongestTitleText) + QStringLiteral("…");
            entry =
                this->text({{titleOf(m_script), m_heading},
                            {HandoutWords::tr("Текст: %1").arg(Printable::quoted(text)), m_body}},
                           0, m_width);
            entry.height += mm(kGap);
            m_part = Part::Run;
            return true;
        }
        if (m_part == Part::Run && (m_detail == Detail::Summary ? summary(entry) : views(entry)))
            return true;
        if (m_part == Part::Run) {
            m_part = Part::Result;
            m_result = texts({{HandoutWords::tr("Результат:"), m_bold},
                              {Printable::visible(m_script.result()), m_body}},
                             0, m_width, true);
        }
        if (m_result.isEmpty())
            return false;
        entry = m_result.takeFirst();
        return true;
    }

private:
    enum class Part { Title, Run, Result };

    // Texts one under the other from `left`, `width` wide: one entry, or one for each line, so
    // that a long text goes on over the pages.
    QVector<Entry> texts(const QVector<std::pair<QString, QFont>> &pieces, qreal left, qreal width,
                         bool byLine) {
        QVector<Entry> entries;
        qreal height = 0;
        for (const auto &[text, font] : pieces) {
            auto layout = std::make_shared<QTextLayout>(text, font, &m_writer);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid();
                 line = layout->createLine()) {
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

    Entry text(const QVector<std::pair<QString, QFont>> &pieces, qreal left, qreal width) {
        return texts(pieces, left, width, false).front();
    }

    GridPicture picture(const CellStore &cells) const {
        GridPicture picture;
        picture.cells = &cells;
        picture.columns = m_script.gridColumns();
        picture.rows = m_script.gridRows();
        if (m_script.keyed()) {
            picture.keyColumn = m_script.width();
            picture.keyRow = m_script.height();
        }
        return picture;
    }

    // A block in four tables, two by two, each with its sentence under it.
    bool summary(Entry &entry) {
        auto block = std::make_shared<BlockSummary>();
        if (!BlockSummary::next(m_cursor, *block))
            return false;
        const RunShape run{m_script.command(), m_script.blockCount(), m_script.width(),
                           m_script.height(), m_script.keyed()};
        const GridStyle style =
            GridStyle::print(QSizeF(mm(kSummaryCell), mm(kSummaryCell)), kDotsPerInch);
        const qreal half = (m_width - mm(kGap)) / 2;
        QVector<SummaryStage> stages{SummaryStage::Filled, SummaryStage::ReadOut};
        if (m_script.keyed())
            stages = {SummaryStage::Filled, SummaryStage::FirstPass, SummaryStage::SecondPass,
                      SummaryStage::ReadOut};
        const Entry heading = text(
            {{HandoutWords::tr("Блок %1 из %2").arg(block->block + 1).arg(run.blockCount), m_bold}},
            0, m_width);
        QVector<Entry> captions;
        QVector<QPointF> places;
        qreal top = heading.height + mm(1);
        for (int i = 0; i < stages.size(); i += 2) {
            qreal rowHeight = 0;
            for (int k = i; k < std::min(i + 2, int(stages.size())); ++k) {
                const qreal left = (k - i) * (half + mm(kGap));
                const GridPicture table = picture(block->tables[int(stages[k])]);
                const qreal pictureHeight = GridPainter::size(table, style).height();
                const Entry caption =
                    text({{Narration::summary(run, stages[k], block->output), m_body}}, left, half);
                places.append(QPointF(left, top));
                captions.append(caption);
                rowHeight = std::max(rowHeight, pictureHeight + mm(1) + caption.height);
            }
            top += rowHeight + mm(kGap);
        }
        entry.height = top;
        entry.paint = [=, this](QPainter &painter, qreal at) {
            heading.paint(painter, at);
            for (int k = 0; k < stages.size(); ++k) {
                GridPicture table = picture(block->tables[int(stages[k])]);
                if (stages[k] == SummaryStage::ReadOut)
                    table.numbers = block->readOrder;
                const QPointF place = places[k] + QPointF(0, at);
                GridPainter::paint(painter, place, table, style);
                captions[k].paint(painter,
                                  place.y() + GridPainter::size(table, style).height() + mm(1));
            }
        };
        return true;
    }

    // Two views of the run side by side, each its table beside the numbers and sentences of its
    // steps.
    bool views(Entry &entry) {
        const qreal column = (m_width - mm(kGap)) / 2;
        Entry left;
        if (!view(0, column, left))
            return false;
        Entry right;
        if (!view(column + mm(kGap), column, right)) {
            entry = left;
            return true;
        }
        entry.height = std::max(left.height, right.height);
        entry.paint = [left, right](QPainter &painter, qreal top) {
            left.paint(painter, top);
            right.paint(painter, top);
        };
        return true;
    }

    bool view(qreal at, qreal width, Entry &entry) {
        const qint64 first = m_cursor.number() + 1;
        const QVector<Step> steps = m_cursor.nextView();
        if (steps.isEmpty())
            return false;
        for (const Step &step : steps)
            if (step.selection.isSet())
                m_selection = step.selection;
        const GridStyle style =
            GridStyle::print(QSizeF(mm(kStepCell), mm(kStepCell)), kDotsPerInch);
        auto cells = std::make_shared<CellStore>(m_cursor.cells().store());
        GridPicture table = picture(*cells);
        table.selection = m_selection;
        const QSizeF size = GridPainter::size(table, style);
        QStringList sentences;
        for (const Step &step : steps)
            sentences << Narration::describe(m_script, step);
        const qint64 last = m_cursor.number();
        const QString number = last > first ? HandoutWords::tr("Шаги %1–%2.").arg(first).arg(last)
                                            : HandoutWords::tr("Шаг %1.").arg(first);
        const qreal textLeft = at + mm(Table::kMaxSide + 1) * kStepCell + mm(2);
        // A layout breaks a line only at a line separator: each sentence starts a line of its own.
        const Entry told =
            text({{number, m_smallBold}, {sentences.join(QChar::LineSeparator), m_small}}, textLeft,
                 at + width - textLeft);
        entry.height = std::max(size.height(), told.height) + mm(kGap);
        entry.paint = [cells, table, style, told, at](QPainter &painter, qreal top) {
            GridPainter::paint(painter, QPointF(at, top), table, style);
            told.paint(painter, top);
        };
        return true;
    }

    const Script &m_script;
    Detail m_detail;
    QPdfWriter &m_writer;
    GridModel m_cells{m_script.gridColumns(), m_script.gridRows()};
    StepCursor m_cursor;
    Part m_part = Part::Title;
    QVector<Entry> m_result;
    Selection m_selection;
    QFont m_body;
    QFont m_heading;
    QFont m_bold;
    QFont m_small;
    QFont m_smallBold;
    qreal m_width = 0;
    qreal m_height = 0;
};

void prepare(QPdfWriter &writer, const Script &script) {
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(a4());
    writer.setTitle(titleOf(script));
    writer.setCreator(QCoreApplication::applicationName());
}

} // namespace

namespace Paper {

int handoutPages(std::shared_ptr<const Script> script, Detail detail) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    prepare(writer, *script);
    Layout layout(std::move(script), detail, writer);
    int pages = 1;
    qreal y = 0;
    Entry entry;
    while (layout.next(entry)) {
        if (y > 0 && y + entry.height > layout.pageHeight()) {
            ++pages;
            y = 0;
        }
        y += entry.height;
    }
    return pages;
}

QString writeHandout(std::shared_ptr<const Script> script, Detail detail, const QString &file,
                     const Job &job) {
    if (file.isEmpty())
        return cannotWrite(file, HandoutWords::tr("имя файла пусто"));
    const int pages = handoutPages(script, detail);
    OutputFile output(file);
    if (!output.open())
        return cannotWrite(file, output.error());
    QPdfWriter writer(&output.device());
    prepare(writer, *script);
    QPainter painter;
    if (!painter.begin(&writer)) {
        output.cancel();
        return cannotWrite(file, output.error());
    }
    Layout layout(std::move(script), detail, writer);
    int page = 1;
    qreal y = 0;
    Entry entry;
    while (layout.next(entry)) {
        if (job.cancelled()) {
            painter.end();
            output.cancel();
            return QString();
        }
        if (y > 0 && y + entry.height > layout.pageHeight()) {
            writer.newPage();
            job.report(page++, pages);
            y = 0;
        }
        entry.paint(painter, y);
        y += entry.height;
    }
    painter.end();
    job.report(pages, pages);
    if (!output.commit())
        return cannotWrite(file, output.error());
    return QString();
}

} // namespace Paper
