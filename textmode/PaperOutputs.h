#pragma once

#include "paper/Animation.h"
#include "paper/Paper.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct Job;

namespace Streams {
class Output;
}

// The handout, the step pictures and the animation of one run of the text mode, which stand or
// fall with each other and with the result, one group of outputs: drawn before the result is
// written, the handout and the animation under names of their own; put in place with the result
// once everything is written, or else taken back. Either every output asked for is there, or none
// is new, and the files they would have replaced stay.
class PaperOutputs {
public:
    explicit PaperOutputs(const Job &job) : m_job(job) {}
    ~PaperOutputs();

    // Writes the handout and the animation aside and the pictures into their folder for the text
    // `bytes`, the padding letters drawn from `seed`: 0, or the status of what kept them from
    // being written, told on standard error. A handout past its pages, a folder with pictures in
    // the way and an animation past its frames are refused before anything is written.
    int draw(const QByteArray &bytes, quint32 seed);
    // Puts the animation and the handout in their places and writes the result that `output`
    // holds: 0, or status 1, told on standard error, when they cannot be.
    int keep(const Streams::Output &output);
    // Removes whatever has been written; a sentence that says so, to follow why, or nothing when
    // nothing was.
    QString takeBack();

private:
    const Job &m_job;
    std::unique_ptr<Files::OutputFile> m_handout;
    std::unique_ptr<Paper::AnimationFile> m_animation;
    QStringList m_pictures;
};
