#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QVector>

class QIODevice;
struct GifFileType;

// An animated GIF written frame by frame to a device, through giflib, looping for ever. Every
// frame is given whole, in RGB32, and each is stored as the rectangle that changed since the one
// before it, with its unchanged pixels transparent, in one palette for the whole animation: each
// pixel takes the nearest of its colours. A frame is held for its milliseconds; the file counts
// in hundredths of a second, and the rounding is carried from frame to frame, so that the frames
// end when their milliseconds add up to.
class GifWriter {
public:
    // An animation of frames `size` large in the colours of `palette`, 255 at most: one more
    // stands for a pixel left as the frame before showed it.
    GifWriter(QIODevice &device, const QSize &size, const QVector<QRgb> &palette);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    // Adds a frame shown for `milliseconds`; false when it cannot be written.
    bool add(const QImage &frame, int milliseconds);
    // Ends the file; false when it cannot be written whole.
    bool finish();
    // Why the animation could not be written.
    QString error() const;

private:
    bool failed(int code);
    uchar nearest(QRgb colour);
    QRect changed(const QImage &frame) const;

    QIODevice &m_device;
    QSize m_size;
    QVector<QRgb> m_palette;
    int m_transparent;
    GifFileType *m_gif = nullptr;
    QHash<QRgb, uchar> m_nearest;
    QImage m_last;          // the frame before, as given
    QVector<uchar> m_shown; // the colour each pixel shows, by its index in the palette
    qint64 m_milliseconds = 0;
    qint64 m_hundredths = 0;
    int m_error = 0;
};
