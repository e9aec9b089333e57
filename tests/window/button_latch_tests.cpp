#include "platform/window/button_latch.h"

#include <gtest/gtest.h>

namespace sm::platform::window {
namespace {

TEST(ButtonLatch, LeftPressIsReportedAtExactlyOneRead) {
    ButtonLatch quick;
    quick.press(1);
    quick.release(1);
    EXPECT_EQ(quick.take_for_read(), 1);
    EXPECT_EQ(quick.take_for_read(), 0);

    // Held on: the next screen's wait does not see it again, only a new press.
    ButtonLatch held;
    held.press(1);
    EXPECT_EQ(held.take_for_read(), 1);
    EXPECT_EQ(held.take_for_read(), 0);
    held.release(1);
    held.press(1);
    EXPECT_EQ(held.take_for_read(), 1);
}

TEST(ButtonLatch, OtherButtonsShowWhileHeld) {
    ButtonLatch latch;
    latch.press(2);
    EXPECT_EQ(latch.take_for_read(), 2);
    latch.press(1);
    EXPECT_EQ(latch.take_for_read(), 3); // not the left button alone
    EXPECT_EQ(latch.take_for_read(), 2);
    latch.release(2);
    EXPECT_EQ(latch.take_for_read(), 0);
    latch.press(4);
    latch.release(4);
    EXPECT_EQ(latch.take_for_read(), 4);
    EXPECT_EQ(latch.take_for_read(), 0);
}

} // namespace
} // namespace sm::platform::window
