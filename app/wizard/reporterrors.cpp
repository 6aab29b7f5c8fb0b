/*
 * Turns a core::Error or a std::exception raised by the work into a report and a false return.
 * Other exception types still propagate.
 */
#include "app/wizard/reporterrors.h"

#include "core/error.h"

#include <exception>

namespace app {

bool reportErrors(const std::function<void()> &work, const ErrorReporter &report)
{
    try {
        work();
        return true;
    } catch (const core::Error &error) {
        report(error.text());
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace app
