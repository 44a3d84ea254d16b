#pragma once
// The game's drawing area in pixels: the letter-boxed 9:16 view of the window, or the
// fixed 540x960 of headless runs and screenshots.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);  // the window does this when it resizes
};

}  // namespace engine
