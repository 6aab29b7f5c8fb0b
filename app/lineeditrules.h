#pragma once

#include <QByteArray>

namespace app {

// The business-name line editor without its window: a text of up to two receipt
// lines, a marker on one character and the colour that says whether the two edits
// may act. The colour is judged only when the marker moves, so after an edit it may
// no longer describe the character under the marker; the edits then act on
// whatever lies there.
class LineEditState {
public:
    static constexpr qsizetype kMaxLength = 80;
    static constexpr int kLastPosition = 79;

    LineEditState(const QByteArray &text, int marker);

    const QByteArray &text() const { return m_text; }
    int marker() const { return m_marker; }
    bool green() const { return m_green; }

    // Replaces the text; marker and colour stay as they were.
    void setText(const QByteArray &text);

    // Moves the marker (clamped to 0..79) onto character marker+1 and judges the
    // colour: green iff that character is a space, "." or ","; beyond the text, red.
    void select(int marker);

    // "Quitar (-)": when green, removes a "," or "." under the marker, or else the
    // character under the marker when a space follows it.
    void remove();

    // "Agregar (+)": when green and the text is shorter than 80, inserts a space
    // right after the character under the marker.
    void insert();

private:
    QByteArray m_text;
    int m_marker = 0;
    bool m_green = false;
};

} // namespace app
