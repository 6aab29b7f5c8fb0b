/*
 * next() keeps the plain increment while it stays within 32..70 and loops over generator draws
 * otherwise.
 */
#include "printer/sequencecounter.h"

namespace printer {

namespace {
constexpr quint32 kMultiplier = 134775813u;
constexpr quint64 kDrawRange = 80;
} // namespace

qint32 SequenceCounter::draw()
{
    m_generatorState = m_generatorState * kMultiplier + 1u; // modulo 2^32 by unsigned wrap-around
    return static_cast<qint32>((kDrawRange * m_generatorState) >> 32);
}

qint32 SequenceCounter::next()
{
    ++m_value;
    // Draws outside 32..70 are rejected; e.g. from state 0 the first draw sets the state to 1 and
    // yields 0.
    while (m_value < kLowest || m_value > kHighest)
        m_value = draw();
    return m_value;
}

} // namespace printer
