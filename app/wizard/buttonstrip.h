#pragma once

#include <QSize>

namespace app {

// The wizard's button strip along its bottom edge: sizes and the placement rule.
struct ButtonStrip {
    static constexpr int kHeight = 42;        // the page area ends this far above the bottom
    static constexpr int kButtonTop = 33;     // buttons' top edge, measured up from the bottom
    static constexpr int kButtonHeight = 25;
    static constexpr int kStartWidth = 105;
    static constexpr int kButtonWidth = 75;
    static constexpr int kStartLeft = 8;
    static constexpr int kCancelFromRight = 84;
    static constexpr int kCancelStep = 86;    // from Cancel's left edge to Next/Finish's
    static constexpr int kNextStep = 76;      // from Next/Finish's left edge to Back's
};

// Left edges of the buttons that are shown, and their common top edge. Next and Finish
// share one place; a hidden button's place does not count.
struct ButtonPlaces {
    int top = 0;
    int start = ButtonStrip::kStartLeft;
    int back = 0;
    int nextOrFinish = 0;
    int cancel = 0;
};

ButtonPlaces placeButtons(QSize wizardSize, bool cancelShown, bool nextOrFinishShown);

} // namespace app
