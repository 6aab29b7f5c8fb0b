#include "app/lineeditrules.h"

#include <algorithm>

namespace app {

LineEditState::LineEditState(const QByteArray &text, int marker) : m_text(text)
{
    select(marker);
}

void LineEditState::setText(const QByteArray &text)
{
    m_text = text;
}

void LineEditState::select(int marker)
{
    m_marker = std::clamp(marker, 0, kLastPosition);
    const QByteArray selected = m_text.mid(m_marker, 1);
    m_green = selected == " " || selected == "." || selected == ",";
}

void LineEditState::remove()
{
    if (!m_green)
        return;
    const QByteArray selected = m_text.mid(m_marker, 1);
    const bool punctuation = selected == "," || selected == ".";
    if (punctuation || m_text.mid(m_marker + 1, 1) == " ")
        m_text.remove(m_marker, 1);
}

void LineEditState::insert()
{
    if (!m_green || m_text.size() >= kMaxLength)
        return;
    // Built from its parts: past the end of the text the space is appended, where
    // QByteArray::insert would pad the gap with spaces.
    m_text = m_text.left(m_marker + 1) + ' ' + m_text.mid(m_marker + 1);
}

} // namespace app
