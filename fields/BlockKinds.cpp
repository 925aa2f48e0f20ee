#include "BlockKinds.h"

#include "ExactText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

void BlockKinds::read() {
    m_soft.clear();
    for (QTextBlock block = m_document.firstBlock(); block.isValid(); block = block.next())
        m_soft.append(ExactText::isSoft(block));
    m_rejoined = -1;
}

void BlockKinds::changed(int position, int added) {
    if (m_restoring)
        return;
    const QTextBlock first = m_document.findBlock(position);
    const QTextBlock last = m_document.findBlock(position + added);
    const int from = first.blockNumber();
    const int to = last.isValid() ? last.blockNumber() : m_document.blockCount() - 1;
    const int oldCount = int(m_soft.size());
    if (from < 0 || from >= oldCount) {
        read();
        return;
    }
    const bool wasSoft = m_soft.at(from);
    const int oldEnd = std::clamp(to + 1 - (m_document.blockCount() - oldCount), from, oldCount);
    QVector<bool> kinds;
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= to;
         block = block.next())
        kinds.append(ExactText::isSoft(block));
    m_soft.remove(from, oldEnd - from);
    m_soft.insert(from, kinds.size(), false);
    std::copy(kinds.cbegin(), kinds.cend(), m_soft.begin() + from);
    if (kinds.front() != wasSoft) {
        m_soft[from] = wasSoft;
        m_rejoined = from;
        m_rejoinedSoft = wasSoft;
    }
}

void BlockKinds::restore() {
    if (m_rejoined < 0)
        return;
    const QTextBlock block = m_document.findBlockByNumber(std::exchange(m_rejoined, -1));
    QTextBlockFormat format = block.blockFormat();
    ExactText::setSoft(format, m_rejoinedSoft);
    m_restoring = true;
    QTextCursor(block).setBlockFormat(format);
    m_restoring = false;
}
