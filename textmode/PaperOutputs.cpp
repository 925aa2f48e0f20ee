#include "PaperOutputs.h"

#include "ExitStatus.h"
#include "Job.h"
#include "Streams.h"
#include "Words.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "paper/Handout.h"
#include "paper/StepPictures.h"

#include <QStringDecoder>

using ExitStatus::fail;
using ExitStatus::kBadInput;
using ExitStatus::kNotWritten;

PaperOutputs::~PaperOutputs() {
    takeBack();
}

int PaperOutputs::draw(const QByteArray &bytes, quint32 seed) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decode(bytes);
    Padding padding(seed, m_job.fillers);
    const auto script = std::make_shared<const Script>(m_job.command, text, m_job.width,
                                                       m_job.height, m_job.key, padding);
    const Paper::Detail detail = m_job.allSteps ? Paper::Detail::EveryStep : Paper::Detail::Summary;
    if (!m_job.pdf.isEmpty()) {
        const int limit = m_job.maxPages.value_or(Paper::kPageLimit);
        if (const int pages = Paper::handoutPages(script, detail); pages > limit)
            return fail(Say::tr("Раздаточный материал занял бы %1, больше предела в %2: "
                                "чтобы записать его, задайте --max-pages %3.")
                            .arg(Say::counted(pages, QT_TRANSLATE_NOOP("TextMode", "страницу"),
                                              QT_TRANSLATE_NOOP("TextMode", "страницы"),
                                              QT_TRANSLATE_NOOP("TextMode", "страниц")))
                            .arg(limit)
                            .arg(pages),
                        kBadInput);
    }
    if (!m_job.png.isEmpty()) {
        if (const QString inTheWay = Paper::picturesInTheWay(m_job.png); !inTheWay.isEmpty())
            return fail(inTheWay, kBadInput);
    }
    if (!m_job.gif.isEmpty()) {
        const int limit = m_job.maxFrames.value_or(Paper::kFrameLimit);
        if (const int frames = Paper::animationFrames(script); frames > limit)
            return fail(Say::tr("Анимация заняла бы %1, больше предела в %2: чтобы записать "
                                "её, задайте --max-frames %3.")
                            .arg(Say::counted(frames, QT_TRANSLATE_NOOP("TextMode", "кадр"),
                                              QT_TRANSLATE_NOOP("TextMode", "кадра"),
                                              QT_TRANSLATE_NOOP("TextMode", "кадров")))
                            .arg(limit)
                            .arg(frames),
                        kBadInput);
        m_animation = std::make_unique<Paper::AnimationFile>(m_job.gif);
        if (const QString error =
                m_animation->draw(script, {m_job.frameMilliseconds, !m_job.noText});
            !error.isEmpty()) {
            m_animation.reset();
            return fail(error, kNotWritten);
        }
    }
    if (!m_job.pdf.isEmpty()) {
        m_handout = std::make_unique<Files::OutputFile>(m_job.pdf);
        if (const QString error = Paper::writeHandout(script, detail, *m_handout);
            !error.isEmpty()) {
            m_handout.reset();
            return fail(error + takeBack(), kNotWritten);
        }
    }
    if (!m_job.png.isEmpty()) {
        if (const QString error = Paper::writeStepPictures(script, m_job.png, {}, &m_pictures);
            !error.isEmpty())
            return fail(error + takeBack(), kNotWritten);
    }
    return ExitStatus::kDone;
}

int PaperOutputs::keep(const Streams::Output &output) {
    Files::OutputGroup group;
    if (m_animation)
        group.join(m_animation->output());
    if (m_handout)
        group.join(*m_handout);
    Files::OutputFile result(QStringLiteral("-"));
    if (output.holding()) {
        result.open();
        result.device().write(output.held());
        group.join(result);
    }
    if (!group.commit()) {
        const Files::OutputFile &failed = *group.failed();
        const QString error = &failed == &result
                                  ? Streams::resultNotWritten(failed.error())
                                  : Paper::cannotWrite(failed.name(), failed.error());
        // What is taken back for it is told after it: the others.
        if (m_animation && &failed == &m_animation->output())
            m_animation.reset();
        if (&failed == m_handout.get())
            m_handout.reset();
        return fail(error + takeBack(), kNotWritten);
    }
    m_animation.reset();
    m_handout.reset();
    m_pictures.clear();
    return ExitStatus::kDone;
}

QString PaperOutputs::takeBack() {
    const bool handout = m_handout != nullptr;
    const bool pictures = !m_pictures.isEmpty();
    const bool animation = m_animation != nullptr;
    if (animation)
        m_animation->cancel();
    m_animation.reset();
    m_handout.reset();
    Files::removeAll(m_pictures);
    m_pictures.clear();
    if (animation && (handout || pictures))
        return Say::tr(" Остальное поэтому тоже не сохранено.");
    if (animation)
        return Say::tr(" Анимация поэтому не сохранена.");
    if (handout && pictures)
        return Say::tr(" Раздаточный материал и картинки шагов поэтому не сохранены.");
    if (handout)
        return Say::tr(" Раздаточный материал поэтому не сохранён.");
    if (pictures)
        return Say::tr(" Картинки шагов поэтому не сохранены.");
    return QString();
}
