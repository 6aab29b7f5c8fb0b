#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace app {

// The application's title: the caption of every message box.
inline constexpr char kApplicationTitle[] = "Kestrano Vorbel";

// The program's own message: a modal box with the text, no icon and one "OK" button.
// Returns when the operator closes it, or at once, showing nothing, once the
// application has been asked to end.
void showMessage(QWidget *parent, const QString &text);

// An error that no handler caught: the same box with the error icon.
void showError(QWidget *parent, const QString &text);

// Runs a handler and shows the text of any error it raises in the error box; the
// application goes on.
void guarded(QWidget *parent, const std::function<void()> &handler);

} // namespace app
