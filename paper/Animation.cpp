#include "Animation.h"

#include "GifWriter.h"
#include "ViewWalk.h"

#include "cipher/Narration.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "look/Faces.h"
#include "look/GridPainter.h"
#include "look/Palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

constexpr qreal kMargin = 12;
constexpr qreal kGap = 8;
constexpr qreal kTextWidth = 440;       // the narrowest the sentences are wrapped to
constexpr int kOpening = 2000;          // milliseconds to read the text and the key
constexpr int kClosing = 3000;          // milliseconds of the result
constexpr qsizetype kLongestText = 300; // characters of the text and of the result shown
constexpr int kColours = 255;           // of a GIF's palette, less one for "unchanged"

// The animation's words, in the interface's language.
struct AnimationWords {
    Q_DECLARE_TR_FUNCTIONS(Animation)
};

QString shortened(const QString &text) {
    return text.size() > kLongestText ? text.left(kLongestText) + QStringLiteral("…") : text;
}

// The window's look: its grid, and the narration's colours and face under it.
struct Look {
    GridStyle grid = GridStyle::window();
    QColor ground = Palette::dark().color(QPalette::Window);
    QColor ink = Palette::dark().color(QPalette::WindowText);
    QColor muted = Palette::dark().color(QPalette::PlaceholderText);
    QFont caption = Faces::font(QStringLiteral("Tahoma"), 12);
    QFont sentence = Faces::font(QStringLiteral("Tahoma"), 14);

    // The look's own colours, and evenly spaced shades between each ink and the ground it is
    // drawn on, which the smoothed edges of its letters take: as many as the palette holds.
    QVector<QRgb> palette() const {
        QVector<std::pair<QColor, QColor>> pairs;
        for (const auto &pair :
             {std::pair(ink, ground), std::pair(muted, ground), std::pair(grid.ink, grid.cell),
              std::pair(grid.selectedInk, grid.selectedCell), std::pair(grid.keyInk, grid.keyCell)})
            if (!pairs.contains(pair))
                pairs.append(pair);
        QVector<QRgb> colours{grid.lines.rgb()};
        const auto add = [&colours](QRgb colour) {
            if (!colours.contains(colour))
                colours.append(colour);
        };
        for (const auto &[front, back] : pairs) {
            add(front.rgb());
            add(back.rgb());
        }
        const int shades = (kColours - int(colours.size())) / int(pairs.size());
        for (const auto &[front, back] : pairs) {
            for (int shade = 1; shade <= shades; ++shade) {
                const qreal f = qreal(shade) / (shades + 1);
                add(qRgb(qRound(back.red() + f * (front.red() - back.red())),
                         qRound(back.green() + f * (front.green() - back.green())),
                         qRound(back.blue() + f * (front.blue() - back.blue()))));
            }
        }
        return colours;
    }
};

// A text laid out to a width, each line separator starting a new line.
struct Text {
    Text(const QString &text, const QFont &font, qreal width)
        : layout(std::make_unique<QTextLayout>(text, font)) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout->endLayout();
    }

    std::unique_ptr<QTextLayout> layout;
    qreal height = 0;
};

// The frames of a run's animation, drawn one after the other into one image.
class Frames {
public:
    Frames(std::shared_ptr<const Script> script, const Paper::AnimationOptions &options)
        : m_script(*script), m_options(options), m_walk(script),
          m_steps(ViewWalk::stepCount(*script)) {
        const QSizeF grid = GridPainter::size(m_walk.picture(), m_look.grid);
        m_width = std::max(grid.width(), kTextWidth);
        // The grid on whole pixels, as the window draws it.
        m_gridAt = QPointF(
            qRound(kMargin + (m_width - grid.width()) / 2),
            qCeil(kMargin + Text(QStringLiteral("Ш"), m_look.caption, m_width).height + kGap / 2));
        m_textTop = m_gridAt.y() + grid.height() + kGap;
        // The sentences' band is as high as the most that any frame writes there.
        qreal band = std::max(Text(opening(), m_look.sentence, m_width).height,
                              Text(closing(), m_look.sentence, m_width).height);
        ViewWalk walk(std::move(script));
        for (m_count = 1; walk.next(); ++m_count) {
            if (m_options.sentences && !walk.atEnd())
                band = std::max(band, Text(sentences(walk), m_look.sentence, m_width).height);
        }
        const QSizeF size(m_width + 2 * kMargin, m_textTop + band + kMargin);
        m_image = QImage(qCeil(size.width()), qCeil(size.height()), QImage::Format_RGB32);
    }

    int count() const { return m_count; }
    const QImage &image() const { return m_image; }
    QVector<QRgb> palette() const { return m_look.palette(); }

    // Draws the opening frame, the empty table with the text; gives how long it is held.
    int drawOpening() {
        draw(Paper::title(m_script), opening());
        return kOpening;
    }

    // Draws the next view's frame, the last one with the result; gives how long it is held, or
    // 0 past the last view.
    int drawNext() {
        if (!m_walk.next())
            return 0;
        if (m_walk.atEnd()) {
            draw(Paper::title(m_script), closing());
            return kClosing;
        }
        const Step &last = m_walk.steps().back();
        const qint64 first = m_walk.first();
        const QString steps =
            m_walk.last() > first
                ? AnimationWords::tr("шаги %1–%2 из %3").arg(first).arg(m_walk.last()).arg(m_steps)
                : AnimationWords::tr("шаг %1 из %2").arg(first).arg(m_steps);
        draw(AnimationWords::tr("%1, блок %2 из %3, %4")
                 .arg(Paper::commandName(m_script))
                 .arg(last.block + 1)
                 .arg(m_script.blockCount())
                 .arg(steps),
             m_options.sentences ? sentences(m_walk) : QString());
        return m_options.frameMilliseconds > 0 ? m_options.frameMilliseconds
                                               : last.units * Units::kStartMilliseconds;
    }

private:
    QString opening() const {
        return (m_script.command() == Command::Decrypt ? AnimationWords::tr("Криптограмма: %1")
                                                       : AnimationWords::tr("Текст: %1"))
            .arg(Printable::quoted(shortened(m_script.text())));
    }
    QString closing() const {
        return AnimationWords::tr("Результат: %1")
            .arg(Printable::quoted(shortened(m_script.result())));
    }
    QString sentences(const ViewWalk &walk) const {
        QStringList told;
        for (const Step &step : walk.steps())
            told << Narration::describe(m_script, step);
        return told.join(QChar::LineSeparator);
    }

    void draw(const QString &caption, const QString &text) {
        QPainter painter(&m_image);
        painter.fillRect(m_image.rect(), m_look.ground);
        painter.setPen(m_look.muted);
        Text(caption, m_look.caption, m_width).layout->draw(&painter, QPointF(kMargin, kMargin));
        GridPainter::paint(painter, m_gridAt, m_walk.picture(), m_look.grid);
        painter.setPen(m_look.ink);
        Text(text, m_look.sentence, m_width).layout->draw(&painter, QPointF(kMargin, m_textTop));
    }

    const Script &m_script;
    Paper::AnimationOptions m_options;
    Look m_look;
    ViewWalk m_walk;
    qint64 m_steps;
    int m_count = 0;
    qreal m_width = 0;
    QPointF m_gridAt;
    qreal m_textTop = 0;
    QImage m_image;
};

} // namespace

namespace Paper {

QString drawGif(std::shared_ptr<const Script> script, const AnimationOptions &options,
                QIODevice &device, const Progress &progress) {
    Frames frames(std::move(script), options);
    GifWriter gif(device, frames.image().size(), frames.palette());
    int milliseconds = frames.drawOpening();
    for (int done = 1; milliseconds > 0; ++done) {
        if (progress.cancelled())
            return QString();
        if (!gif.add(frames.image(), milliseconds))
            return gif.error();
        progress.report(done, frames.count());
        milliseconds = frames.drawNext();
    }
    return gif.finish() ? QString() : gif.error();
}

int animationFrames(std::shared_ptr<const Script> script) {
    return 1 + ViewWalk::viewCount(std::move(script));
}

AnimationFile::AnimationFile(const QString &file) : m_file(file), m_output(file) {}

QString AnimationFile::draw(std::shared_ptr<const Script> script, const AnimationOptions &options,
                            const Progress &progress) {
    if (m_file.isEmpty())
        return cannotWrite(m_file, AnimationWords::tr("имя файла пусто"));
    m_open = m_output.open();
    if (!m_open)
        return cannotWrite(m_file, m_output.error());
    const QString error = drawGif(std::move(script), options, m_output.device(), progress);
    return error.isEmpty() ? QString() : cannotWrite(m_file, error);
}

QString AnimationFile::commit() {
    if (!m_output.commit())
        return cannotWrite(m_file, m_output.error());
    return QString();
}

void AnimationFile::cancel() {
    if (m_open)
        m_output.cancel();
}

QString writeAnimation(std::shared_ptr<const Script> script, const QString &file,
                       const AnimationOptions &options, const Progress &progress) {
    AnimationFile animation(file);
    const QString error = animation.draw(std::move(script), options, progress);
    if (!error.isEmpty() || progress.cancelled()) {
        animation.cancel();
        return error;
    }
    return animation.commit();
}

} // namespace Paper
