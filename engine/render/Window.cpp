/*
 * Opens an SDL window with a GL context, shows the renderer's picture in it and passes keys, mouse
 * and touches to the engine's input. Open starts video, then makes the window, the context and the
 * renderer, each needing the one before; Impl undoes this in reverse. UpdateLayout works out the
 * game box, which PollEvents uses to convert pointer positions and Present to place the picture.
 * Events reach an engine only between Attach and Detach.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/LetterBox.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlRenderer> renderer;
  int drawWidth = 0, drawHeight = 0;
  // The game box in drawable pixels, measured from the top-left. UpdateLayout replaces these
  // starting values before Open returns.
  int gameX = 0, gameY = 0, gameWidth = 540, gameHeight = 960;
  bool mouseDown = false;
  std::map<SDL_FingerID, int> fingers;  // touch id -> finger number

  // Also runs when Open gives up halfway, hence the null checks. An Impl exists only after
  // InitVideo succeeded, so the closing SDL_QuitSubSystem matches exactly one successful start.
  ~Impl() {
    renderer.reset();  // needs its context
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// A finger (0: the mouse or the first touch) in window pixels of the game's 9:16 box
// (origin top-left, the input module's window coordinates).
struct PointerEvent {
  int finger = 0;
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 position{0.0f};
};

// A new touch takes the lowest free number, so the first finger down is the primary
// pointer (0), as the left mouse button is.
int LowestFreeFinger(const std::map<SDL_FingerID, int>& fingers) {
  int n = 0;
  while (std::any_of(fingers.begin(), fingers.end(), [n](const auto& f) { return f.second == n; })) ++n;
  return n;
}

// The engine's key for an SDL key, by its name ("space", "e", "left"...); nullopt for keys
// the engine does not know.
std::optional<Key> KeyFromSdl(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    default: break;
  }
  // Relies on the letters and digits being consecutive in Key, as they are in SDL's keycodes:
  // SDLK_c is two past SDLK_a and becomes Key::A + 2.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sym - SDLK_0));
  return std::nullopt;
}

bool InitVideo(bool offscreen, std::string& error) {
  // Stops SDL from turning touches into mouse events and the reverse; otherwise one tap would
  // arrive twice, as a finger and as the left button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (offscreen || !Window::HasDisplay()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Without a display this failure is final. With one, the normal video start below is tried
    // instead, and Open's SDL_WINDOW_HIDDEN flag still keeps the window out of sight.
    if (!Window::HasDisplay()) {
      error = std::string("no display and no offscreen video driver: ") + SDL_GetError();
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace

bool Window::HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!InitVideo(options.offscreen, error)) return nullptr;
  auto impl = std::make_unique<Impl>();
  const char* wanted = options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  // GL attributes are global to SDL and would carry over from an earlier window. They must be set
  // before the window is created.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene is drawn into its own target
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("no ") + wanted + " context: " + SDL_GetError();
    return nullptr;
  }
  int version = epoxy_gl_version();
  bool desktop = epoxy_is_desktop_gl();
  // A driver may hand back another kind of context than the one asked for. The two flags are equal
  // exactly when the kind is wrong: ES wanted but desktop received, or the reverse. Epoxy reports
  // version 3.3 as 33.
  if (desktop == options.gles || version < (options.gles ? 30 : 33)) {
    error = std::string("no ") + wanted + " context (got " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  impl->renderer = std::make_unique<GlRenderer>(options.gles, options.samples);
  std::unique_ptr<Window> w(new Window(std::move(impl)));
  // Fits the box to the size the window really got, which can differ from the requested one. No
  // engine is attached yet, so input is left alone.
  w->UpdateLayout();
  return w;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr can only delete Impl where its full definition is known.
Window::~Window() = default;

void Window::Attach(Engine& engine) {
  engine.GetSubsystem<RenderSystem>().SetBackend(impl_->renderer.get());
  // Sent right away, as UpdateLayout will not run again until the window changes size.
  engine.GetSubsystem<Input>().SetScreenSize({impl_->gameWidth, impl_->gameHeight});
  attached_ = &engine;
}
void Window::Detach(Engine& engine) {
  // Unlike Attach, this tolerates an engine that has no render system.
  if (auto* rs = engine.FindSubsystem<RenderSystem>()) rs->SetBackend(nullptr);
  if (attached_ == &engine) attached_ = nullptr;
}

void Window::UpdateLayout() {
  Impl& m = *impl_;
  SDL_GL_GetDrawableSize(m.window, &m.drawWidth, &m.drawHeight);
  glm::ivec4 box = LetterBox(m.drawWidth, m.drawHeight);
  m.gameX = box.x, m.gameY = box.y, m.gameWidth = box.z, m.gameHeight = box.w;
  if (attached_) attached_->GetSubsystem<Input>().SetScreenSize({m.gameWidth, m.gameHeight});
}

// Drains the whole queue even after a quit request, then injects all pointer events before all key
// events, each group in arrival order. With no engine attached the events are dropped, but held
// fingers and the mouse button are still tracked.
bool Window::PollEvents() {
  Impl& m = *impl_;
  std::vector<PointerEvent> events;
  std::vector<std::pair<Key, bool>> keys;
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(m.window, &windowW, &windowH);
  // Window points to pixels of the game's box, both from the top-left.
  auto toGame = [&](float x, float y) {
    // On a high-DPI screen with a 540-point window, 1080 drawable pixels and gameX 0, x = 100
    // becomes 200. Results are not clamped, so a pointer over the bars can be negative or beyond
    // the box.
    float sx = float(m.drawWidth) / float(std::max(windowW, 1)), sy = float(m.drawHeight) / float(std::max(windowH, 1));
    return glm::vec2(x * sx - float(m.gameX), y * sy - float(m.gameY));
  };
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepRunning = false; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
          keepRunning = false;
        // Auto-repeat is filtered out, so holding a key injects a single press.
        if (std::optional<Key> key = KeyFromSdl(e.key.keysym.sym); key && !e.key.repeat)
          keys.emplace_back(*key, e.type == SDL_KEYDOWN);
        break;
      case SDL_WINDOWEVENT:
        // Done inside the loop so that later events in this batch are converted with the new box.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLayout();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) keepRunning = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          m.mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
          events.push_back({0, m.mouseDown ? PointerPhase::Down : PointerPhase::Up, toGame(float(e.button.x), float(e.button.y))});
        }
        break;
      case SDL_MOUSEMOTION:
        if (m.mouseDown) events.push_back({0, PointerPhase::Move, toGame(float(e.motion.x), float(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives touch positions as fractions of the window, so they are scaled to window
        // points first, as toGame expects.
        glm::vec2 p = toGame(e.tfinger.x * float(windowW), e.tfinger.y * float(windowH));
        // The right side of an assignment is evaluated first (C++17), so the search runs before
        // the new entry exists. Otherwise the fresh entry, holding 0, would make the first finger
        // number 1.
        if (e.type == SDL_FINGERDOWN) m.fingers[e.tfinger.fingerId] = LowestFreeFinger(m.fingers);
        auto it = m.fingers.find(e.tfinger.fingerId);
        // Skips moves and releases of a touch whose start was not recorded.
        if (it == m.fingers.end()) break;
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        events.push_back({it->second, phase, p});
        if (e.type == SDL_FINGERUP) m.fingers.erase(it);
        break;
      }
      default: break;
    }
  }
  if (attached_) {
    Input& input = attached_->GetSubsystem<Input>();
    for (const PointerEvent& p : events) input.Inject(p.phase, p.position, p.finger);
    for (auto [key, down] : keys) input.InjectKey(key, down);
  }
  return keepRunning;
}

void Window::Present() {
  Impl& m = *impl_;
  m.renderer->PresentTo(m.drawWidth, m.drawHeight, m.gameX, m.gameY, m.gameWidth, m.gameHeight);
  SDL_GL_SwapWindow(m.window);
}

void Window::Finish() { glFinish(); }

std::vector<uint8_t> Window::ReadPixels(int& width, int& height) { return impl_->renderer->ReadPixels(width, height); }

bool Window::SavePng(const std::string& file, std::string& error) {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels = ReadPixels(w, h);
  return WritePng(file, w, h, pixels, error);
}

std::string Window::glVersion() const { return reinterpret_cast<const char*>(glGetString(GL_VERSION)); }

}  // namespace engine
