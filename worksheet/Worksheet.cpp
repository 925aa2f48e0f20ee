#include "Worksheet.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

using Worksheet::Kinds;
using Worksheet::Settings;
using Worksheet::Task;

// The drawn keys' lengths when none is given, as far as the sides given allow.
constexpr int kShortestDrawn = 3;
constexpr int kLongestDrawn = 6;

// The longest key the sides given allow, `longest` at most.
int fitting(const Settings &settings, int longest) {
    for (const int side : {settings.width, settings.height}) {
        if (side > 0)
            longest = std::min(longest, side);
    }
    return longest;
}

Command commandOf(Kinds kinds, int task) {
    if (kinds == Kinds::Mixed)
        return task % 2 == 0 ? Command::Encrypt : Command::Decrypt;
    return kinds == Kinds::Encrypt ? Command::Encrypt : Command::Decrypt;
}

// A task of `command` on `text`: a decryption's cryptogram is the text encrypted with the same
// key, its filler letters drawn from `fillerSeed` as an encryption's are.
Task task(Command command, const Worksheet::Text &text, const QString &key,
          const Settings &settings, quint32 fillerSeed) {
    const int width = settings.width > 0 ? settings.width : int(key.size());
    const int height = settings.height > 0 ? settings.height : int(key.size());
    Padding padding(fillerSeed, settings.fillers);
    auto run =
        std::make_shared<const Script>(Command::Encrypt, text.text, width, height, key, padding);
    if (command == Command::Decrypt)
        run = std::make_shared<const Script>(Command::Decrypt, run->result(), width, height, key,
                                             padding);
    Task made;
    made.line = text.line;
    made.source = text.text;
    made.run = std::move(run);
    return made;
}

// `length` distinct letters of `letters`, drawn.
QString drawnKey(QString letters, int length, QRandomGenerator &random) {
    QString key;
    for (int i = 0; i < length; ++i) {
        const int at = int(random.bounded(quint32(letters.size())));
        key += letters.at(at);
        letters.remove(at, 1);
    }
    return key;
}

// Deals the pool's texts shuffled, a round of all of them at a time. A text that must not come
// now waits for a later turn; when only such texts are left, the next round is shuffled in under
// them.
class Dealer {
public:
    Dealer(int size, QRandomGenerator &random) : m_size(size), m_random(random) {}

    // The index of a text that is not `avoided`, where the pool has one.
    int deal(const QVector<int> &avoided) {
        bool possible = false;
        for (int i = 0; i < m_size && !possible; ++i)
            possible = !avoided.contains(i);
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; possible && i < m_deck.size(); ++i) {
                if (!avoided.contains(m_deck[i]))
                    return m_deck.takeAt(i);
            }
            if (m_deck.isEmpty() || possible)
                shuffleIn();
        }
        return m_deck.takeFirst();
    }

private:
    // A round under the cards left, shuffled by a draw of each place in turn, the same on every
    // system.
    void shuffleIn() {
        QVector<int> round;
        for (int i = 0; i < m_size; ++i) {
            round.append(i);
            std::swap(round[i], round[int(m_random.bounded(quint32(i + 1)))]);
        }
        m_deck += round;
    }

    int m_size;
    QRandomGenerator &m_random;
    QVector<int> m_deck;
};

// Where the dealer had only a task's neighbouring text left for it, which happens when the pool
// holds no more texts than a sheet has tasks, swaps that task's text with another's: both then
// differ from the sheet before, the texts of the neighbour being all different and so the texts
// swapped in. A swap that would not mend it, which a pool of repeated texts may give, is skipped.
void keepFromNeighbour(QVector<int> &dealt, const QVector<int> &before) {
    if (before.isEmpty())
        return;
    const qsizetype count = dealt.size();
    for (qsizetype t = 0; t < count; ++t) {
        if (dealt[t] != before[t])
            continue;
        for (qsizetype step = 1; step < count; ++step) {
            const qsizetype other = (t + step) % count;
            if (dealt[other] != before[t] && dealt[t] != before[other]) {
                std::swap(dealt[t], dealt[other]);
                break;
            }
        }
    }
}

} // namespace

namespace Worksheet {

Command Task::command() const {
    return run->command();
}

QString Task::question() const {
    return command() == Command::Encrypt ? source : run->text();
}

QString Task::fillers() const {
    if (command() != Command::Encrypt || run->blockCount() == 0)
        return QString();
    const int last = run->blockCount() - 1;
    const qsizetype before = qsizetype(last) * run->width() * run->height();
    return run->blockText(last).mid(run->text().size() - before);
}

QString Task::answer() const {
    return run->result();
}

QString keyLetters(const QVector<Text> &texts) {
    qsizetype latin = 0;
    qsizetype cyrillic = 0;
    for (const Text &text : texts) {
        for (const QChar unit : text.text) {
            const char16_t lower = unit.toLower().unicode();
            latin += lower >= u'a' && lower <= u'z';
            cyrillic += lower >= u'а' && lower <= u'я';
        }
    }
    return latin > cyrillic ? QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                            : QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");
}

QVector<Variant> make(const QVector<Text> &texts, const Settings &settings) {
    QRandomGenerator random(settings.seed);
    const int longest = fitting(settings, kLongestDrawn);
    const int shortest = std::min(kShortestDrawn, longest);
    Dealer dealer(int(texts.size()), random);
    QVector<int> before; // the texts of the variant before, by task
    QVector<Variant> variants;
    for (int v = 0; v < settings.variants; ++v) {
        Variant variant;
        variant.number = v + 1;
        // No text twice on a sheet, nor where the neighbour's sheet has it.
        QVector<int> dealt;
        QStringList keys;
        QVector<quint32> fillerSeeds;
        for (int t = 0; t < settings.tasks; ++t) {
            QVector<int> avoided = dealt;
            if (!before.isEmpty())
                avoided.append(before.at(t));
            dealt.append(dealer.deal(avoided));
            QString key = settings.key;
            if (key.isEmpty()) {
                const int length = settings.keyLength > 0
                                       ? settings.keyLength
                                       : int(random.bounded(shortest, longest + 1));
                key = drawnKey(settings.keyLetters, length, random);
            }
            keys.append(key);
            fillerSeeds.append(random.generate());
        }
        keepFromNeighbour(dealt, before);
        for (int t = 0; t < settings.tasks; ++t)
            variant.tasks.append(task(commandOf(settings.kinds, t), texts.at(dealt.at(t)),
                                      keys.at(t), settings, fillerSeeds.at(t)));
        variants.append(variant);
        before = dealt;
    }
    return variants;
}

QVector<Task> everyShape(const Text &text, const Settings &settings) {
    QVector<int> lengths;
    if (!settings.key.isEmpty()) {
        lengths = {int(settings.key.size())};
    } else if (settings.keyLength > 0) {
        lengths = {settings.keyLength};
    } else {
        const int longest = fitting(settings, kLongestDrawn);
        for (int length = std::min(kShortestDrawn, longest); length <= longest; ++length)
            lengths.append(length);
    }
    QVector<Task> shapes;
    for (const int length : lengths) {
        const QString key =
            settings.key.isEmpty() ? settings.keyLetters.left(length) : settings.key;
        for (int t = 0; t < std::min(settings.tasks, 2); ++t)
            shapes.append(task(commandOf(settings.kinds, t), text, key, settings, 0));
    }
    return shapes;
}

Task taskOf(std::shared_ptr<const Script> run) {
    Task made;
    made.source = run->text();
    made.run = std::move(run);
    return made;
}

} // namespace Worksheet
