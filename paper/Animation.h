#pragma once

#include "Paper.h"

#include <memory>

class Script;

namespace Paper {

// The most frames an animation takes unless more are asked for.
constexpr int kFrameLimit = 2000;
// How long a step's frame may be held, in milliseconds: a GIF counts in hundredths of a second,
// and players slow shorter frames down.
constexpr int kShortestFrame = 20;
constexpr int kLongestFrame = 60000;

// What an animation's frames show, and for how long.
struct AnimationOptions {
    // How long each step's frame is held; 0 holds it for the step's pause at the window's
    // starting speed.
    int frameMilliseconds = 0;
    // Whether the steps' sentences are written under the grid.
    bool sentences = true;
};

// How many frames an animation of the run takes: the opening one and one for each view.
int animationFrames(std::shared_ptr<const Script> script);

// Draws the animation into `device`: why it could not, the reason alone, or nothing, also when
// the work was cancelled.
QString drawGif(std::shared_ptr<const Script> script, const AnimationOptions &options,
                QIODevice &device, const Progress &progress = {});

// A run drawn as an animated GIF into a file, which stands only once it is made whole: until
// then an older file of its name stays as it was. A frame shows a caption with the command, the
// block and the steps; the grid as the window shows it during a pause, in its look and at its
// size; and under it the steps' sentences, each wrapped whole. The first frame is the empty
// table with the text, the key in its caption; the last one shows the result and is held 3 s;
// the animation loops.
class AnimationFile {
public:
    explicit AnimationFile(const QString &file);

    // Draws the animation; gives why it could not, or nothing, also when the work was cancelled.
    QString draw(std::shared_ptr<const Script> script, const AnimationOptions &options,
                 const Progress &progress = {});
    // Makes the file whole; gives why it could not, or nothing.
    QString commit();
    // Leaves no file, and an older one as it was.
    void cancel();
    // The file it is drawn into, for a group of outputs that it stands or falls with.
    Files::OutputFile &output() { return m_output; }

private:
    QString m_file;
    Files::OutputFile m_output;
    bool m_open = false;
};

// Draws the animation into `file` and makes it whole, or leaves nothing: also when the job is
// cancelled. Gives why it could not, or nothing.
QString writeAnimation(std::shared_ptr<const Script> script, const QString &file,
                       const AnimationOptions &options, const Progress &progress = {});

} // namespace Paper
