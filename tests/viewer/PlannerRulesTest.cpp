// The plain rules behind the planner's window: where the bottom band's texts go at a given width,
// and which window states are held at the design size and centred on activation.
#include <gtest/gtest.h>

#include "BottomBandLayout.h"
#include "WindowStateRules.h"

namespace {

TEST(BottomBand, TextsClearTheControlsGroupAtEveryWidth) {
    // Outer width, client width: no frame, openbox's 1-pixel border, a maximised 1280 screen.
    const std::pair<int, int> widths[] = {{800, 800},   {806, 800},  {802, 800},  {1280, 1280},
                                          {1288, 1280}, {1000, 994}, {1920, 1920}};
    for (const auto& [outer, client] : widths) {
        const TBottomBandPlaces shown = BottomBandPlaces(outer, client, true);
        const QRect band(0, 0, client, kBottomBandHeight);
        EXPECT_TRUE(band.contains(shown.StatusText)) << outer;
        EXPECT_TRUE(band.contains(shown.ControlsGroup)) << outer;
        EXPECT_TRUE(band.contains(shown.ScheduleLabel)) << outer;
        EXPECT_FALSE(shown.StatusText.intersects(shown.ControlsGroup)) << outer;
        EXPECT_FALSE(shown.ScheduleLabel.intersects(shown.ControlsGroup)) << outer;
        EXPECT_FALSE(shown.ScheduleLabel.intersects(shown.StatusText)) << outer;
        EXPECT_EQ(shown.ControlsGroup.size(), QSize(635, 39)) << outer;
        // Centred under the group.
        EXPECT_EQ(shown.ScheduleLabel.center().x(), shown.ControlsGroup.center().x()) << outer;
        EXPECT_EQ(shown.StatusText, QRect(15, 5, 146, 42)) << outer;
    }
}

TEST(BottomBand, GroupCentredWhenThereIsRoomAndMovedRightWhenNot) {
    const std::pair<int, int> rows[] = {
        // outer width, the group's left edge
        {806, 163}, {800, 163}, {960, 163}, // (960 - 635) / 2 = 162 would touch the text
        {962, 163}, {964, 164}, {1288, 326}};
    for (const auto& [outer, left] : rows)
        EXPECT_EQ(BottomBandPlaces(outer, outer - 6, true).ControlsGroup.left(), left) << outer;
}

TEST(BottomBand, BeforeTheGroupShowsTheScheduleLabelIsCentredOverTheGauge) {
    for (const int client : {800, 1280}) {
        const QRect label = BottomBandPlaces(client, client, false).ScheduleLabel;
        const QRect gauge((client - 380) / 2, 22, 380, 17);
        EXPECT_FALSE(label.intersects(gauge)) << client;
        EXPECT_EQ(label.center().x(), gauge.center().x()) << client;
        EXPECT_EQ(label.top(), 6) << client;
    }
}

TEST(WindowStates, OnlyTheNormalStateIsCentredAndHeld) {
    const std::pair<Qt::WindowStates, bool> rows[] = {
        {Qt::WindowNoState, true},
        {Qt::WindowActive, true},
        {Qt::WindowMaximized, false},
        {Qt::WindowMaximized | Qt::WindowActive, false},
        {Qt::WindowFullScreen, false},
        {Qt::WindowMinimized, false},
        {Qt::WindowMinimized | Qt::WindowMaximized, false},
    };
    for (const auto& [states, normal] : rows)
        EXPECT_EQ(InNormalState(states), normal) << states.toInt();
}

} // namespace
