#pragma once

#include <QValidator>

namespace app {

class WizardPage;

// A limit on what the operator types into an edit box. Unlike QLineEdit's maxLength,
// it never cuts text that the program puts into the box.
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    TypingLimit(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    int limit() const { return m_limit; }
    State validate(QString &input, int &) const override { return input.size() <= m_limit ? Acceptable : Invalid; }

private:
    int m_limit;
};

// The data page: the taxpayer data fields, the centring and "Ajustar" buttons and
// the information labels.
WizardPage *createDataPage();

} // namespace app
