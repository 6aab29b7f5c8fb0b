#pragma once

namespace app {

class WizardPage;

// The fiscalization page: the run's log (resultado) above the rate boxes and the
// text-line controls it covers, the reply buffer (respuesta), the status line
// (estatus) and three hidden buttons the run triggers directly.
WizardPage *createFiscalizationPage();

} // namespace app
