#pragma once

namespace app {

class WizardPage;

// The port page: the port being probed or found (lbport) and the printer's serial
// (lbserial).
WizardPage *createPortPage();

} // namespace app
