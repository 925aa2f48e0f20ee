#include "Sheets.h"

#include "BlockSummary.h"
#include "Handout.h"
#include "Pages.h"
#include "SheetWords.h"

#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "grid/GridModel.h"
#include "look/GridPainter.h"
#include "player/StepCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace SheetText;
using Paper::Entry;
using Paper::kDotsPerInch;
using Paper::mm;
using Paper::Sheet;
using Worksheet::Task;
using Worksheet::Variant;

constexpr qreal kTaskCell = 8;     // millimetres: a cell to write a letter in by hand
constexpr qreal kAnswerCell = 6;   // millimetres at most
constexpr qreal kGap = 4;          // millimetres between the pieces
constexpr qreal kNear = 1.5;       // millimetres between a table and its words
constexpr qreal kRule = 9;         // millimetres between the ruled lines
constexpr int kPerRule = 25;       // characters written by hand on a ruled line
constexpr qreal kNumberedCell = 5; // millimetres: the smallest cell that shows its reading order

// The table of a run's blocks before anything is written into it: its key alone, where the
// handout's first picture of a block shows it.
CellStore emptyTable(const std::shared_ptr<const Script> &run) {
    GridModel cells(run->gridColumns(), run->gridRows());
    StepCursor cursor(run, cells);
    BlockSummary summary;
    BlockSummary::next(cursor, summary);
    CellStore table = summary.tables[int(SummaryStage::Filled)];
    for (int column = 0; column < run->width(); ++column) {
        for (int row = 0; row < run->height(); ++row)
            table.setCell(column, row, QString());
    }
    return table;
}

// Lays a sheet out, a variant at a time.
class Layout {
public:
    Layout(const QVector<Variant> &variants, Sheet sheet, QPaintDevice &device)
        : m_variants(variants), m_sheet(sheet), m_device(device) {}

    bool next(Entry &entry) {
        while (m_pending.isEmpty()) {
            if (m_variant == m_variants.size())
                return false;
            const Variant &variant = m_variants.at(m_variant++);
            if (m_sheet == Sheet::Tasks)
                tasks(variant);
            else
                answers(variant);
        }
        entry = m_pending.takeFirst();
        return true;
    }

    // A task sheet's heading: the variant's number, and lines for the name and the class.
    Entry heading(const Variant &shown) const {
        const Entry variant = text({{SheetWords::tr("Вариант %1 (всего %2)")
                                         .arg(shown.number)
                                         .arg(points(totalPoints(shown))),
                                     m_fonts.heading}});
        const QFontMetricsF metrics(m_fonts.body, &m_device);
        const QString name = SheetWords::tr("Фамилия и имя:");
        const QString group = SheetWords::tr("Класс:");
        const qreal width = m_width;
        const qreal groupAt = width * 0.72;
        const qreal line = variant.height + mm(kRule);
        const QFont font = m_fonts.body;
        Entry entry;
        entry.height = line + mm(kGap);
        entry.startsSheet = true;
        entry.paint = [=](QPainter &painter, qreal top) {
            variant.paint(painter, top);
            painter.save();
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, top + line), name);
            painter.drawText(QPointF(groupAt, top + line), group);
            painter.setPen(QPen(Qt::black, mm(0.25)));
            const qreal below = top + line + mm(0.8);
            painter.drawLine(QPointF(metrics.horizontalAdvance(name) + mm(2), below),
                             QPointF(groupAt - mm(4), below));
            painter.drawLine(QPointF(groupAt + metrics.horizontalAdvance(group) + mm(2), below),
                             QPointF(width, below));
            painter.restore();
        };
        return entry;
    }

    // A task on the task sheet: what it gives, an empty table for each block, and ruled lines
    // for the answer.
    Entry task(const Task &task, int number) const {
        const Script &run = *task.run;
        const bool encrypt = run.command() == Command::Encrypt;
        QVector<std::pair<QString, QFont>> pieces{
            {taskTitle(task, number), m_fonts.bold},
            {(encrypt ? SheetWords::tr("Зашифруйте текст %1.")
                      : SheetWords::tr("Расшифруйте криптограмму %1."))
                 .arg(Printable::quoted(task.question())),
             m_fonts.body}};
        if (!task.fillers().isEmpty())
            pieces.append({SheetWords::tr("Последнюю таблицу допишите буквами %1.")
                               .arg(Printable::quoted(task.fillers())),
                           m_fonts.body});
        const Entry given = text(pieces);

        const auto empty = std::make_shared<const CellStore>(emptyTable(task.run));
        const GridStyle style =
            GridStyle::print(QSizeF(mm(kTaskCell), mm(kTaskCell)), kDotsPerInch);
        const QSizeF size = GridPainter::size(BlockSummary::picture(run, *empty), style);
        const qreal label = QFontMetricsF(m_fonts.small, &m_device).height() + mm(kNear);
        const int perRow = std::max(1, int((m_width + mm(kGap)) / (size.width() + mm(kGap))));
        const int blocks = run.blockCount();
        const int rows = (blocks + perRow - 1) / perRow;
        const qreal tablesTop = given.height + mm(kGap);
        const qreal rowHeight = label + size.height() + mm(kGap);

        const Entry room = text(
            {{encrypt ? SheetWords::tr("Криптограмма:") : SheetWords::tr("Текст:"), m_fonts.bold}});
        const qreal roomTop = tablesTop + rows * rowHeight;
        const int rules = int(std::ceil(double(task.answer().size()) / kPerRule)) + 1;
        const qreal width = m_width;
        const QFont small = m_fonts.small;
        const std::shared_ptr<const Script> script = task.run;
        Entry entry;
        entry.height = roomTop + room.height + rules * mm(kRule) + mm(kGap);
        entry.paint = [=](QPainter &painter, qreal top) {
            given.paint(painter, top);
            painter.save();
            painter.setFont(small);
            painter.setPen(Qt::black);
            for (int block = 0; block < blocks; ++block) {
                const QPointF at((block % perRow) * (size.width() + mm(kGap)),
                                 top + tablesTop + (block / perRow) * rowHeight);
                painter.drawText(QRectF(at, QSizeF(size.width(), label)),
                                 Qt::AlignLeft | Qt::AlignTop,
                                 SheetWords::tr("Блок %1").arg(block + 1));
                GridPainter::paint(painter, at + QPointF(0, label),
                                   BlockSummary::picture(*script, *empty), style);
            }
            painter.restore();
            room.paint(painter, top + roomTop);
            painter.save();
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), mm(0.2)));
            for (int rule = 1; rule <= rules; ++rule) {
                const qreal y = top + roomTop + room.height + rule * mm(kRule) - mm(2);
                painter.drawLine(QPointF(0, y), QPointF(width, y));
            }
            painter.restore();
        };
        return entry;
    }

private:
    Entry text(const QVector<std::pair<QString, QFont>> &pieces) const {
        return Paper::text(m_device, pieces, 0, m_width);
    }

    void tasks(const Variant &variant) {
        m_pending.append(heading(variant));
        for (int t = 0; t < variant.tasks.size(); ++t)
            m_pending.append(task(variant.tasks.at(t), t + 1));
    }

    // A variant on the answer sheet: each task's title, what it gives and its answer, then each
    // of its blocks in the handout's summary tables side by side.
    void answers(const Variant &variant) {
        for (int t = 0; t < variant.tasks.size(); ++t) {
            const Task &task = variant.tasks.at(t);
            const bool encrypt = task.command() == Command::Encrypt;
            QVector<std::pair<QString, QFont>> pieces;
            if (t == 0)
                pieces.append({SheetWords::tr("Вариант %1 (всего %2)")
                                   .arg(variant.number)
                                   .arg(points(totalPoints(variant))),
                               m_fonts.heading});
            pieces.append({taskTitle(task, t + 1), m_fonts.bold});
            pieces.append(
                {(encrypt ? SheetWords::tr("Текст: %1") : SheetWords::tr("Криптограмма: %1"))
                     .arg(Printable::quoted(task.question())),
                 m_fonts.body});
            pieces.append({SheetWords::tr("Ответ: %1").arg(Printable::quoted(shownAnswer(task))),
                           m_fonts.bold});
            if (shownAnswer(task).contains(QStringLiteral("   ")))
                pieces.append({SheetWords::tr("Отдельно в конце — буквы-заполнители последней "
                                              "таблицы."),
                               m_fonts.small});
            Entry given = text(pieces);
            given.height += mm(kNear);
            m_pending.append(given);
            GridModel cells(task.run->gridColumns(), task.run->gridRows());
            StepCursor cursor(task.run, cells);
            auto summary = std::make_shared<BlockSummary>();
            while (BlockSummary::next(cursor, *summary)) {
                m_pending.append(block(task, summary));
                summary = std::make_shared<BlockSummary>();
            }
            m_pending.last().height += mm(kGap);
        }
    }

    // A block's tables in a row, in four places of a width, each with its caption under it.
    Entry block(const Task &task, const std::shared_ptr<const BlockSummary> &summary) const {
        const Script &run = *task.run;
        QVector<SummaryStage> stages{SummaryStage::Filled, SummaryStage::ReadOut};
        if (run.keyed())
            stages = {SummaryStage::Filled, SummaryStage::FirstPass, SummaryStage::SecondPass,
                      SummaryStage::ReadOut};
        const qreal gap = mm(kGap);
        const qreal place = (m_width - 3 * gap) / 4;
        const qreal side = std::min(mm(kAnswerCell), place / run.gridColumns());
        const GridStyle style = GridStyle::print(QSizeF(side, side), kDotsPerInch);
        const QSizeF size =
            GridPainter::size(BlockSummary::picture(run, summary->tables[0]), style);
        const Entry label =
            text({{SheetWords::tr("Блок %1 из %2").arg(summary->block + 1).arg(run.blockCount()),
                   m_fonts.smallBold}});
        QVector<Entry> captions;
        qreal captionHeight = 0;
        for (int k = 0; k < stages.size(); ++k) {
            captions.append(Paper::text(m_device,
                                        {{caption(run.command(), stages[k]), m_fonts.small}},
                                        k * (place + gap), place));
            captionHeight = std::max(captionHeight, captions.last().height);
        }
        const std::shared_ptr<const Script> script = task.run;
        Entry entry;
        entry.height = label.height + size.height() + mm(kNear) + captionHeight + mm(kNear);
        entry.paint = [=](QPainter &painter, qreal top) {
            label.paint(painter, top);
            for (int k = 0; k < stages.size(); ++k) {
                GridPicture table = BlockSummary::picture(*script, summary->tables[int(stages[k])]);
                // The reading order's numbers only where a cell has room for them to be read.
                if (stages[k] == SummaryStage::ReadOut && side >= mm(kNumberedCell))
                    table.numbers = summary->readOrder;
                const QPointF at(k * (place + gap), top + label.height);
                GridPainter::paint(painter, at, table, style);
                captions[k].paint(painter, at.y() + size.height() + mm(kNear));
            }
        };
        return entry;
    }

    const QVector<Variant> &m_variants;
    Sheet m_sheet;
    QPaintDevice &m_device;
    const Paper::Fonts m_fonts;
    const qreal m_width = Paper::pageWidth();
    int m_variant = 0;
    QVector<Entry> m_pending;
};

// Every page of a variant's task sheet names the variant and is numbered within it; the pages of
// the answer sheet are numbered through.
Paper::Document document(const QVector<Variant> &variants, Sheet sheet) {
    const auto heading = [&variants, sheet](int index, int page, int pages) {
        if (sheet == Sheet::Answers)
            return SheetWords::tr("Ответы — стр. %1 из %2").arg(page).arg(pages);
        return SheetWords::tr("Вариант %1 — стр. %2 из %3")
            .arg(variants.value(index).number)
            .arg(page)
            .arg(pages);
    };
    return {title(sheet),
            [&variants, sheet](QPaintDevice &device) -> Paper::Flow {
                auto layout = std::make_shared<Layout>(variants, sheet, device);
                return [layout](Entry &entry) { return layout->next(entry); };
            },
            heading};
}

// Adds `before` pages to what `progress` is told, of `total` pages in all.
Paper::Progress offset(const Paper::Progress &progress, int before, int total) {
    if (!progress.tell)
        return progress;
    Paper::Progress shifted = progress;
    shifted.tell = [progress, before, total](int done, int) {
        progress.report(before + done, total);
    };
    return shifted;
}

} // namespace

namespace Paper {

qsizetype firstTooLong(const QVector<Task> &tasks) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    writer.setResolution(kDotsPerInch);
    const QVector<Variant> none;
    const Layout layout(none, Sheet::Tasks, writer);
    const qreal room = pageHeight() - pageHeadingHeight() - layout.heading(Variant{}).height;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (layout.task(tasks.at(i), 1).height > room)
            return i;
    }
    return -1;
}

int sheetPages(const QVector<Variant> &variants, Sheet sheet) {
    return pageCount(document(variants, sheet));
}

std::optional<QByteArray> sheetPdf(const QVector<Variant> &variants, Sheet sheet,
                                   const Progress &progress) {
    return fixedPdf(document(variants, sheet), progress);
}

QString answersFile(const QString &tasks) {
    const QFileInfo info(tasks);
    const QString name = info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                             ? info.completeBaseName()
                             : info.fileName();
    return info.dir().filePath(name + SheetWords::tr("-ответы") + QStringLiteral(".pdf"));
}

QString writeSheets(const QVector<Variant> &variants, const QString &tasks, const QString &answers,
                    const Progress &progress, const QVector<Companion> &companions) {
    QVector<Task> all;
    for (const Variant &variant : variants)
        all += variant.tasks;
    if (firstTooLong(all) >= 0)
        return SheetWords::tr("Задание не уместится на странице: его текст слишком длинный.");
    QVector<std::pair<QString, Sheet>> sheets{{tasks, Sheet::Tasks}};
    if (!answers.isEmpty())
        sheets.append({answers, Sheet::Answers});
    // The pages are counted only for work that is told how far it has come.
    QVector<int> pages;
    int total = 0;
    for (const auto &[file, sheet] : sheets) {
        if (file.isEmpty())
            return cannotWrite(file, QCoreApplication::translate("Handout", "имя файла пусто"));
        pages.append(progress.tell ? sheetPages(variants, sheet) : 0);
        total += pages.last();
    }
    // Both are drawn before either is written, and both are written before either is made whole.
    QVector<QByteArray> pdfs;
    int before = 0;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const std::optional<QByteArray> pdf =
            sheetPdf(variants, sheets[i].second, offset(progress, before, total));
        if (!pdf)
            return QString();
        pdfs.append(*pdf);
        before += pages[i];
    }
    QStringList files;
    for (const auto &sheet : sheets)
        files.append(sheet.first);
    for (const Companion &companion : companions) {
        if (companion.file.isEmpty())
            return cannotWrite(companion.file,
                               QCoreApplication::translate("Handout", "имя файла пусто"));
        files.append(companion.file);
        pdfs.append(companion.bytes);
    }
    std::vector<std::unique_ptr<Files::OutputFile>> outputs;
    Files::OutputGroup group;
    for (qsizetype i = 0; i < files.size(); ++i) {
        outputs.push_back(std::make_unique<Files::OutputFile>(files[i]));
        Files::OutputFile &output = *outputs.back();
        if (!output.open() || output.device().write(pdfs[i]) != pdfs[i].size())
            return cannotWrite(files[i], output.error());
        group.join(output);
    }
    if (!group.commit())
        return cannotWrite(group.failed()->name(), group.failed()->error());
    return QString();
}

} // namespace Paper
