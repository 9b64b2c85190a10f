#include "render/bitmap/PictureLoad.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureLoad, PictureScaleRefusesCoincidentPoints) {
    EXPECT_FALSE(qrender::PictureScale(10, 10, 10, 10, 5).has_value());
    EXPECT_FALSE(qrender::PictureScale(0, 0, 30, 40, 0).has_value());
    ASSERT_TRUE(qrender::PictureScale(0, 0, 30, 40, 10).has_value());
    EXPECT_DOUBLE_EQ(*qrender::PictureScale(0, 0, 30, 40, 10), 5);
}

}  // namespace
