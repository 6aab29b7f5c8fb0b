#pragma once

namespace app {

class WizardPage;

// The fiscal display page: the second declaration with its check box (CheckBox2).
WizardPage *createDisplayPage();

} // namespace app
