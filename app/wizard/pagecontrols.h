#pragma once

#include <QRect>

class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace app {

class WizardPage;

// Controls placed by pixel on a page, each named as the program refers to it. Texts
// are the program's own, given in UTF-8.

enum class LabelSize { FollowsText, Fixed };

QLabel *addLabel(WizardPage *page, const char *name, const QRect &place, const char *text,
                 LabelSize size = LabelSize::FollowsText);
QLineEdit *addEdit(WizardPage *page, const char *name, const QRect &place, const char *text = "");
QPushButton *addButton(WizardPage *page, const char *name, const QRect &place, const char *caption);
QCheckBox *addCheckBox(WizardPage *page, const char *name, const QRect &place, const QColor &background);
QPlainTextEdit *addMemo(WizardPage *page, const char *name, const QRect &place);

} // namespace app
