/*
 * Places the buttons from right to left, skipping hidden ones. For a 500-px-wide wizard: Cancel
 * 416, Next/Finish 330, Back 254; without Cancel: Next/Finish 416, Back 340.
 */
#include "app/wizard/buttonstrip.h"

namespace app {

ButtonPlaces placeButtons(QSize wizardSize, bool cancelShown, bool nextOrFinishShown)
{
    ButtonPlaces places;
    places.top = wizardSize.height() - ButtonStrip::kButtonTop;
    int x = wizardSize.width() - ButtonStrip::kCancelFromRight;
    if (cancelShown) {
        places.cancel = x;
        x -= ButtonStrip::kCancelStep;
    }
    if (nextOrFinishShown) {
        places.nextOrFinish = x;
        x -= ButtonStrip::kNextStep;
    }
    places.back = x;
    return places;
}

} // namespace app
