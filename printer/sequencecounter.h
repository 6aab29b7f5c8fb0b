#pragma once

#include <QtGlobal>

namespace printer {

// The frame sequence counter `secuencia`: counts up by one per command and, once it
// leaves 32..70, is replaced by draws from a generator that is never seeded from the
// clock, so the sequence bytes are the same in every run of the program.
class SequenceCounter {
public:
    static constexpr qint32 kLowest = 32;  // 0x20
    static constexpr qint32 kHighest = 70; // 0x46

    // Advances to the next command's sequence number and returns it.
    qint32 next();
    qint32 value() const { return m_value; }

private:
    // One draw from 0..79.
    qint32 draw();

    qint32 m_value = 0;
    quint32 m_generatorState = 0;
};

} // namespace printer
