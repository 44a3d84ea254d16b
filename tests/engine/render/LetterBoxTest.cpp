#include <gtest/gtest.h>

#include "engine/render/LetterBox.h"

namespace {

struct Box {
  int w, h;
  glm::ivec4 want;
};

TEST(LetterBox, KeepsNineBySixteenCentred) {
  for (const Box& b : {Box{540, 960, {0, 0, 540, 960}},       // exact
                       Box{1080, 960, {270, 0, 540, 960}},    // wide: bars left and right
                       Box{540, 1200, {0, 120, 540, 960}},    // tall: bars top and bottom
                       Box{1081, 1920, {0, 0, 1080, 1920}},   // odd pixel: rounded down and centred
                       Box{0, 0, {0, 0, 1, 1}}}) {            // minimised: never empty
    EXPECT_EQ(engine::LetterBox(b.w, b.h), b.want) << b.w << "x" << b.h;
  }
}

}  // namespace
