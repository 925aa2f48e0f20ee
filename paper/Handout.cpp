#include "Handout.h"

#include "BlockSummary.h"
#include "Pages.h"

#include "cipher/Narration.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "cipher/Table.h"
#include "grid/GridModel.h"
#include "look/GridPainter.h"
#include "player/StepCursor.h"

#include <QCoreApplication>
#include <QPainter>

#include <functional>
#include <memory>

namespace {

using Paper::Detail;
using Paper::Entry;
using Paper::kDotsPerInch;
using Paper::mm;

constexpr qreal kSummaryCell = 7;            // millimetres: 11 cells fill half a page's width
constexpr qreal kStepCell = 4;               // millimetres
constexpr qreal kGap = 4;                    // millimetres between the entries
constexpr qsizetype kLongestTitleText = 300; // characters of the text in the title

// The handout's words, in the interface's language.
struct HandoutWords {
    Q_DECLARE_TR_FUNCTIONS(Handout)
};

// What a handout holds, piece after piece, laid out on the pages of its writer: the same
// pieces for counting the pages and for drawing them.
class Layout {
public:
    Layout(std::shared_ptr<const Script> script, Detail detail, QPaintDevice &device)
        : m_script(*script), m_detail(detail), m_device(device),
          m_cursor(std::move(script), m_cells) {}

    // Lays the handout out a piece at a time; false after the last one.
    bool next(Entry &entry) {
        if (m_part == Part::Title) {
            QString text = m_script.text();
            if (text.size() > kLongestTitleText)
                text = text.left(kLongestTitleText) + QStringLiteral("…");
            entry = this->text(
                {{Paper::title(m_script), m_fonts.heading},
                 {(m_script.command() == Command::Decrypt ? HandoutWords::tr("Криптограмма: %1")
                                                          : HandoutWords::tr("Текст: %1"))
                      .arg(Printable::quoted(text)),
                  m_fonts.body}},
                0, m_width);
            entry.height += mm(kGap);
            m_part = Part::Run;
            return true;
        }
        if (m_part == Part::Run && (m_detail == Detail::Summary ? summary(entry) : views(entry)))
            return true;
        if (m_part == Part::Run) {
            m_part = Part::Result;
            m_result = texts({{HandoutWords::tr("Результат:"), m_fonts.bold},
                              {Printable::visible(m_script.result()), m_fonts.body}},
                             0, m_width, true);
        }
        if (m_result.isEmpty())
            return false;
        entry = m_result.takeFirst();
        return true;
    }

private:
    enum class Part { Title, Run, Result };

    QVector<Entry> texts(const QVector<std::pair<QString, QFont>> &pieces, qreal left, qreal width,
                         bool byLine) {
        return Paper::texts(m_device, pieces, left, width, byLine);
    }

    Entry text(const QVector<std::pair<QString, QFont>> &pieces, qreal left, qreal width) {
        return Paper::text(m_device, pieces, left, width);
    }

    GridPicture picture(const CellStore &cells) const {
        return BlockSummary::picture(m_script, cells);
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
        const Entry heading =
            text({{HandoutWords::tr("Блок %1 из %2").arg(block->block + 1).arg(run.blockCount),
                   m_fonts.bold}},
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
                    text({{Narration::summary(run, stages[k], block->output), m_fonts.body}}, left,
                         half);
                places.append(QPointF(left, top));
                captions.append(caption);
                rowHeight = std::max(rowHeight, pictureHeight + mm(1) + caption.height);
            }
            top += rowHeight + mm(kGap);
        }
        entry.height = top;
        entry.paint = [=](QPainter &painter, qreal at) {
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
        const Entry told = text(
            {{number, m_fonts.smallBold}, {sentences.join(QChar::LineSeparator), m_fonts.small}},
            textLeft, at + width - textLeft);
        entry.height = std::max(size.height(), told.height) + mm(kGap);
        entry.paint = [cells, table, style, told, at](QPainter &painter, qreal top) {
            GridPainter::paint(painter, QPointF(at, top), table, style);
            told.paint(painter, top);
        };
        return true;
    }

    const Script &m_script;
    Detail m_detail;
    QPaintDevice &m_device;
    GridModel m_cells{m_script.gridColumns(), m_script.gridRows()};
    StepCursor m_cursor;
    Part m_part = Part::Title;
    QVector<Entry> m_result;
    Selection m_selection;
    const Paper::Fonts m_fonts;
    const qreal m_width = Paper::pageWidth();
};

Paper::Document handout(std::shared_ptr<const Script> script, Detail detail) {
    const QString title = Paper::title(*script);
    return {title, [script, detail](QPaintDevice &device) -> Paper::Flow {
                auto layout = std::make_shared<Layout>(script, detail, device);
                return [layout](Entry &entry) { return layout->next(entry); };
            }};
}

} // namespace

namespace Paper {

int handoutPages(std::shared_ptr<const Script> script, Detail detail) {
    return pageCount(handout(std::move(script), detail));
}

QString writeHandout(std::shared_ptr<const Script> script, Detail detail, Files::OutputFile &output,
                     const Progress &progress) {
    return writePdf(handout(std::move(script), detail), output, progress);
}

std::optional<QByteArray> handoutPdf(std::shared_ptr<const Script> script, Detail detail,
                                     const Progress &progress) {
    return fixedPdf(handout(std::move(script), detail), progress);
}

QString writeHandout(std::shared_ptr<const Script> script, Detail detail, const QString &file,
                     const Progress &progress) {
    return writePdf(handout(std::move(script), detail), file, progress);
}

} // namespace Paper
