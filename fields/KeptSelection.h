#pragma once

#include <algorithm>

// The cursor and the selection as the user left them in a text, as offsets into it, or as the
// text's end: the program's writing shows them there, cut short where the text ends, and an end
// that the user put at the text's end stays at its end however the text grows or shrinks.
class KeptSelection {
public:
    void remember(int anchor, int position, int length) {
        m_anchor = anchor == length ? kEnd : anchor;
        m_position = position == length ? kEnd : position;
    }
    int anchor(int length) const { return in(m_anchor, length); }
    int position(int length) const { return in(m_position, length); }

private:
    static constexpr int kEnd = -1;
    static int in(int kept, int length) { return kept == kEnd ? length : std::min(kept, length); }

    int m_anchor = kEnd;
    int m_position = kEnd;
};
