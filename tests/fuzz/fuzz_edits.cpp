// The fields' edit history against a plain model: any sequence of inserts, removals, groups,
// undos and redos, decoded from bytes. Undoing and redoing always give back exactly the texts
// the model kept.
#include "Check.h"

#include "fields/EditHistory.h"

#include <QStringList>

#include <cstdint>

namespace {

void apply(QString &text, const EditHistory::Edit &edit, bool forward) {
    const QString &gone = forward ? edit.removed : edit.inserted;
    const QString &come = forward ? edit.inserted : edit.removed;
    CHECK(edit.at >= 0 && edit.at + gone.size() <= text.size());
    CHECK(text.mid(edit.at, gone.size()) == gone);
    text.replace(edit.at, gone.size(), come);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EditHistory history;
    QString text;
    QStringList states{text}; // the texts the history can go back and forth between
    int at = 0;               // where the model stands among them
    int groups = 0;
    for (size_t i = 0; i + 2 < size; i += 3) {
        const uint8_t op = data[i] % 6;
        const int where = text.isEmpty() ? 0 : data[i + 1] % (text.size() + 1);
        const QString before = text;
        switch (op) {
        case 0: // insert one to four code units, line breaks and halves of pairs among them
            for (int n = 0; n <= data[i + 2] % 4; ++n)
                text.insert(where, QChar(char16_t(data[i + 2] & 1 ? 0xD800 + data[i + 1]
                                                                  : 0x0A + data[i + 2] / 4)));
            break;
        case 1: // remove
            text.remove(where, data[i + 2] % 5);
            break;
        case 2:
            ++groups;
            history.beginGroup(text);
            break;
        case 3:
            if (groups == 0)
                break;
            history.endGroup(text);
            if (--groups == 0) {
                states.erase(states.begin() + at + 1, states.end());
                states.append(text);
                ++at;
            }
            break;
        case 4:
            if (!history.canUndo())
                break;
            CHECK(groups == 0 && at > 0);
            apply(text, history.undo(), false);
            CHECK(text == states[--at]);
            break;
        case 5:
            if (!history.canRedo())
                break;
            CHECK(groups == 0 && at + 1 < states.size());
            apply(text, history.redo(), true);
            CHECK(text == states[++at]);
            break;
        }
        if (op <= 1 && text != before) {
            history.record(before, text, false);
            if (groups == 0) {
                states.erase(states.begin() + at + 1, states.end());
                states.append(text);
                ++at;
            }
        }
    }
    return 0;
}
