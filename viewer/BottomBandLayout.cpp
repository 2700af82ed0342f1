#include "BottomBandLayout.h"

#include <algorithm>

namespace {

constexpr int kGap = 2; // between the quantity text and the group

} // namespace

TBottomBandPlaces BottomBandPlaces(int outerWidth, int clientWidth, bool controlsShown) {
    const int centred = (outerWidth - kControlsGroupWidth) / 2;
    const int clearOfText = kStatusTextPlace.right() + 1 + kGap;
    const int groupLeft = std::max(centred, clearOfText);
    // Flush with the top so that a line fits under the group.
    const QRect group(groupLeft, 0, kControlsGroupWidth, kControlsGroupHeight);

    QRect schedule;
    if (controlsShown) {
        schedule = QRect(groupLeft, kControlsGroupHeight, kControlsGroupWidth, kScheduleLabelLineHeight);
    } else {
        // Above the progress bar (which starts at 22), centred on the window.
        schedule = QRect((clientWidth - kScheduleLabelWidth) / 2, 6, kScheduleLabelWidth, 16);
    }
    return {kStatusTextPlace, group, schedule};
}
