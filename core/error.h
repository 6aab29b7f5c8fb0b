#pragma once

#include <QString>
#include <stdexcept>

namespace core {

// The one exception type the program raises. Its text is what the operator sees
// in the error box, so it must be a sentence a person can act on.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace core
