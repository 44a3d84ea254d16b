#pragma once
// Window: the game's portrait window and its GL context (SDL2 + OpenGL 3.3 core, or
// OpenGL ES 3.0 when asked). With no display, or for screenshots, it opens on SDL's
// offscreen video driver. The picture is drawn at the 9:16 game size and letter-boxed.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool gles = false;       // OpenGL ES 3.0 instead of OpenGL 3.3 core
  bool offscreen = false;  // never shown (screenshots, tests)
  bool vsync = true;
  int samples = 4;         // multisampling of the picture; 0 turns it off
  std::string title;
};

class Window {
 public:
  // Null, with error set, when no window or no suitable GL context can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  // A display to show a window on; without one, windows open on the offscreen driver.
  static bool HasDisplay();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes the engine draw into this window from its render step and take its pointer
  // events; detach before either ends.
  void Attach(Engine& engine);
  void Detach(Engine& engine);
  // Handles pending events (pointers go to the attached engine's input); false once Escape
  // was pressed or the window closed.
  bool PollEvents();
  // Shows the frame the engine drew last.
  void Present();
  // Waits until the GPU has finished everything asked of it so far, as a real swap does
  // (timing whole frames on a context whose swap does nothing).
  void Finish();
  // The frame drawn last: rows top to bottom, RGBA.
  std::vector<uint8_t> ReadPixels(int& width, int& height);
  bool SavePng(const std::string& file, std::string& error);

  std::string glVersion() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void UpdateLayout();

  std::unique_ptr<Impl> impl_;
  Engine* attached_ = nullptr;
};

}  // namespace engine
