#pragma once

#include "Paper.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QIODevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;

// What the paper's PDF documents share: A4 portrait pages drawn at 300 dots per inch, their
// faces, texts laid out to a width, and pieces laid one under another, page after page.
namespace Paper {

constexpr int kDotsPerInch = 300;

// Millimetres in dots.
qreal mm(qreal millimetres);

// A piece of a page, as tall as it is, drawn from its top. One that starts a sheet goes to the
// top of a page of its own.
struct Entry {
    qreal height = 0;
    std::function<void(QPainter &, qreal top)> paint;
    bool startsSheet = false;
};

// The faces of the pages' texts, sized in dots.
struct Fonts {
    Fonts();
    QFont body;
    QFont heading;
    QFont bold;
    QFont small;
    QFont smallBold;
};

// Where a page's pieces go: its width and height in dots, inside the margins.
qreal pageWidth();
qreal pageHeight();

// Texts one under the other from `left`, `width` wide, laid out for `device`: one entry, or one
// for each line, so that a long text goes on over the pages.
QVector<Entry> texts(QPaintDevice &device, const QVector<std::pair<QString, QFont>> &pieces,
                     qreal left, qreal width, bool byLine);
Entry text(QPaintDevice &device, const QVector<std::pair<QString, QFont>> &pieces, qreal left,
           qreal width);

// A document's pieces in order, laid out for the device they are drawn on; false after the last.
using Flow = std::function<bool(Entry &entry)>;

// A document: its title, and how its pieces are laid out for a device. A document of sheets,
// each begun by a piece that starts one, may head every page with a line of its sheet's page
// numbers: given the sheet, from 0, the page in it and the sheet's pages, both from 1.
struct Document {
    QString title;
    std::function<Flow(QPaintDevice &device)> flow;
    std::function<QString(int sheet, int page, int pages)> pageHeading = nullptr;
};

// The room a page's heading line takes above its pieces.
qreal pageHeadingHeight();

// How many pages the document takes.
int pageCount(const Document &document);

// Writes the document to the PDF `file`, whole or not at all, telling `progress` of each page.
// Gives why it could not, or nothing, also when the work was cancelled, which leaves no file.
QString writePdf(const Document &document, const QString &file, const Progress &progress = {});
// The same into `output`, which it opens and leaves to the caller to commit or cancel.
QString writePdf(const Document &document, Files::OutputFile &output,
                 const Progress &progress = {});

// The document as a PDF in memory that the same document gives again byte for byte: its creation
// date is the day of the program's version, and its identifier is drawn from its contents.
// Nothing when the work was cancelled.
std::optional<QByteArray> fixedPdf(const Document &document, const Progress &progress = {});

} // namespace Paper
