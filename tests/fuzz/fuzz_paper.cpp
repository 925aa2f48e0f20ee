// Paper on any run: a text, a command, a table and a key decoded from the bytes give a handout,
// the step pictures, an animation and an exercise's sheets, all drawn into memory. None of them
// crashes, each stays within its bounds (the handout's pages, the animation's frames, one picture
// for each view), and the same run gives the same bytes again.
#include "Check.h"

#include "cipher/Padding.h"
#include "cipher/RunCheck.h"
#include "cipher/Script.h"
#include "cipher/Table.h"
#include "paper/Animation.h"
#include "paper/Handout.h"
#include "paper/Sheets.h"
#include "paper/StepPictures.h"
#include "paper/ViewWalk.h"
#include "worksheet/Worksheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace {

// The most bytes of any one thing drawn: far more than a run of a few blocks takes.
constexpr qsizetype kMostBytes = qsizetype(16) << 20;

struct Drawn {
    QByteArray handout;
    QByteArray animation;
    QStringList pictureNames;
    QByteArray pictures;
    QByteArray tasks;
    QByteArray answers;
};

Drawn draw(std::shared_ptr<const Script> script, Paper::Detail detail,
           const Paper::AnimationOptions &options) {
    Drawn drawn;
    const std::optional<QByteArray> handout = Paper::handoutPdf(script, detail);
    CHECK(handout && handout->startsWith("%PDF-") && handout->size() < kMostBytes);
    drawn.handout = *handout;

    QBuffer gif(&drawn.animation);
    gif.open(QIODevice::WriteOnly);
    CHECK(Paper::drawGif(script, options, gif).isEmpty());
    gif.close();
    CHECK(drawn.animation.size() < kMostBytes);

    Paper::drawStepPictures(script, [&](const QString &name, const QImage &image) {
        QBuffer png(&drawn.pictures);
        png.open(QIODevice::WriteOnly | QIODevice::Append);
        CHECK(image.save(&png, "PNG"));
        drawn.pictureNames << name;
        return true;
    });
    CHECK(drawn.pictures.size() < kMostBytes);

    const QVector<Worksheet::Variant> variants{{1, {Worksheet::taskOf(script)}}};
    if (Paper::firstTooLong(variants.first().tasks) < 0) {
        const auto tasks = Paper::sheetPdf(variants, Paper::Sheet::Tasks);
        const auto answers = Paper::sheetPdf(variants, Paper::Sheet::Answers);
        CHECK(tasks && tasks->startsWith("%PDF-") && tasks->size() < kMostBytes);
        CHECK(answers && answers->startsWith("%PDF-") && answers->size() < kMostBytes);
        drawn.tasks = *tasks;
        drawn.answers = *answers;
    }
    return drawn;
}

} // namespace

// fontconfig keeps what it reads of the system's faces until the program ends.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_paper";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 6)
        return 0;
    const Command command = data[0] & 1 ? Command::Decrypt : Command::Encrypt;
    const Paper::Detail detail = data[0] & 2 ? Paper::Detail::EveryStep : Paper::Detail::Summary;
    Paper::AnimationOptions options;
    options.sentences = !(data[0] & 4);
    options.frameMilliseconds = data[0] & 8 ? Paper::kShortestFrame + data[5] * 100 : 0;
    const int width = data[1] % Table::kMaxSide + 1;
    const int height = data[2] % Table::kMaxSide + 1;
    // A key of distinct letters, no longer than either side, or none.
    const int keyLength = data[3] % (std::min(width, height) + 1);
    QString key;
    for (int i = 0; i < keyLength; ++i)
        key += QChar(u'а' + (data[4] + i * 7) % 32);
    // Two blocks of text at most, so that a run is drawn in a moment.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 6), qsizetype(size - 6))
            .left(width * height + 4);
    if (!RunCheck::run(command, text, width, height, key).isNone())
        return 0;
    Padding padding(data[4] * 256u + data[5]);
    const auto script = std::make_shared<const Script>(command, text, width, height, key, padding);

    const Drawn once = draw(script, detail, options);
    QBuffer animation;
    animation.setData(once.animation);
    animation.open(QIODevice::ReadOnly);
    QImageReader frames(&animation, "gif");
    CHECK(frames.imageCount() == Paper::animationFrames(script));
    CHECK(once.pictureNames.size() == ViewWalk::viewCount(script));
    CHECK(once.pictureNames.size() ==
          QSet<QString>(once.pictureNames.begin(), once.pictureNames.end()).size());

    const Drawn twice = draw(script, detail, options);
    CHECK(twice.handout == once.handout);
    CHECK(twice.animation == once.animation);
    CHECK(twice.pictureNames == once.pictureNames);
    CHECK(twice.pictures == once.pictures);
    CHECK(twice.tasks == once.tasks);
    CHECK(twice.answers == once.answers);
    return 0;
}
