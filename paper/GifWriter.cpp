#include "GifWriter.h"

#include <QCoreApplication>
#include <QIODevice>

#include <gif_lib.h>

#include <cstring>

namespace {

// Writes giflib's bytes to the device; without one, they go nowhere.
int writeOut(GifFileType *gif, const GifByteType *bytes, int length) {
    auto *device = static_cast<QIODevice *>(gif->UserData);
    return device ? int(device->write(reinterpret_cast<const char *>(bytes), length)) : length;
}

// The bits of a colour table that holds `count` colours; a table holds a power of two.
int bitsFor(int count) {
    int bits = 1;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

int distance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

} // namespace

GifWriter::GifWriter(QIODevice &device, const QSize &size, const QVector<QRgb> &palette)
    : m_device(device), m_size(size), m_palette(palette.mid(0, 255)),
      m_transparent(int(m_palette.size())), m_shown(size.width() * size.height()) {
    int error = 0;
    m_gif = EGifOpen(&m_device, writeOut, &error);
    if (!m_gif) {
        m_error = error;
        return;
    }
    EGifSetGifVersion(m_gif, true);
    const int bits = bitsFor(m_transparent + 1);
    QVector<GifColorType> colours(1 << bits, GifColorType{0, 0, 0});
    for (int i = 0; i < m_palette.size(); ++i)
        colours[i] = {GifByteType(qRed(m_palette[i])), GifByteType(qGreen(m_palette[i])),
                      GifByteType(qBlue(m_palette[i]))};
    ColorMapObject *map = GifMakeMapObject(int(colours.size()), colours.data());
    if (!map) {
        failed(E_GIF_ERR_NOT_ENOUGH_MEM);
        return;
    }
    const int described = EGifPutScreenDesc(m_gif, size.width(), size.height(), bits, 0, map);
    GifFreeMapObject(map);
    if (described != GIF_OK) {
        failed(m_gif->Error);
        return;
    }
    // Played for ever.
    const char loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(m_gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(m_gif) != GIF_OK)
        failed(m_gif->Error);
}

// An animation left unfinished writes nothing more.
GifWriter::~GifWriter() {
    if (!m_gif)
        return;
    m_gif->UserData = nullptr;
    EGifCloseFile(m_gif, nullptr);
}

bool GifWriter::failed(int code) {
    if (m_error == 0)
        m_error = code;
    return false;
}

QString GifWriter::error() const {
    // A write the device refused, or took only in part, has the device's own reason.
    const bool refused = m_error == E_GIF_ERR_WRITE_FAILED || m_error == E_GIF_ERR_DISK_IS_FULL;
    if (refused && !m_device.errorString().isEmpty())
        return m_device.errorString();
    return QString::fromLatin1(GifErrorString(m_error));
}

uchar GifWriter::nearest(QRgb colour) {
    colour |= 0xff000000;
    const auto known = m_nearest.constFind(colour);
    if (known != m_nearest.constEnd())
        return *known;
    int best = 0;
    for (int i = 1; i < m_palette.size(); ++i)
        if (distance(colour, m_palette[i]) < distance(colour, m_palette[best]))
            best = i;
    m_nearest.insert(colour, uchar(best));
    return uchar(best);
}

// The smallest rectangle that holds every pixel that differs from the frame before; the whole
// frame for the first, nothing for one that is the same.
QRect GifWriter::changed(const QImage &frame) const {
    if (m_last.isNull())
        return QRect(QPoint(0, 0), m_size);
    const int width = m_size.width();
    QRect rect;
    for (int y = 0; y < m_size.height(); ++y) {
        const auto *now = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        const auto *before = reinterpret_cast<const QRgb *>(m_last.constScanLine(y));
        if (std::memcmp(now, before, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        int left = 0;
        while (now[left] == before[left])
            ++left;
        int right = width - 1;
        while (now[right] == before[right])
            --right;
        rect |= QRect(left, y, right - left + 1, 1);
    }
    return rect;
}

bool GifWriter::add(const QImage &given, int milliseconds) {
    if (m_error != 0)
        return false;
    const QImage frame = given.format() == QImage::Format_RGB32
                             ? given
                             : given.convertToFormat(QImage::Format_RGB32);
    const bool first = m_last.isNull();
    QRect rect = changed(frame);
    // A frame like the one before still takes its time: one pixel, left as it was.
    if (rect.isEmpty())
        rect = QRect(0, 0, 1, 1);

    m_milliseconds += milliseconds;
    const qint64 until = (m_milliseconds + 5) / 10;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = int(std::min<qint64>(until - m_hundredths, 0xffff));
    control.TransparentColor = first ? NO_TRANSPARENT_COLOR : m_transparent;
    m_hundredths = until;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK ||
        EGifPutImageDesc(m_gif, rect.x(), rect.y(), rect.width(), rect.height(), false, nullptr) !=
            GIF_OK)
        return failed(m_gif->Error);

    QVector<GifPixelType> line(rect.width());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        uchar *shown = m_shown.data() + qsizetype(y) * m_size.width();
        QRgb previous = ~pixels[rect.left()];
        uchar index = 0;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (pixels[x] != previous) {
                previous = pixels[x];
                index = nearest(previous);
            }
            const bool kept = !first && shown[x] == index;
            line[x - rect.left()] = kept ? GifPixelType(m_transparent) : index;
            shown[x] = index;
        }
        if (EGifPutLine(m_gif, line.data(), rect.width()) != GIF_OK)
            return failed(m_gif->Error);
    }
    m_last = frame;
    return true;
}

bool GifWriter::finish() {
    if (!m_gif)
        return false;
    int error = 0;
    const bool closed = EGifCloseFile(m_gif, &error) == GIF_OK;
    m_gif = nullptr;
    if (!closed)
        return failed(error);
    return m_error == 0;
}
