#pragma once

namespace app {

class WizardPage;

// The first page: the title and the logo picture, no controls.
WizardPage *createWelcomePage();

} // namespace app
