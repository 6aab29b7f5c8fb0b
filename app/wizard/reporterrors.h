#pragma once

#include <QString>

#include <functional>

namespace app {

using ErrorReporter = std::function<void(const QString &text)>;

// Runs one piece of work started by the operator and hands the text of any error it
// raises to `report`, so no exception reaches the window toolkit's event dispatch.
// Returns whether the work ran to its end.
bool reportErrors(const std::function<void()> &work, const ErrorReporter &report);

} // namespace app
