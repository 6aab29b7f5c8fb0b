#pragma once

namespace app {

class WizardPage;

// The verification page: the sample receipt (Memo1) and the first declaration with
// its check box (CheckBox1).
WizardPage *createVerificationPage();

} // namespace app
