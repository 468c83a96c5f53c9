/*
 * Renders a canvas with the game's renderer in a window of SDL's offscreen driver and reads the
 * pixels back. The constructor sets the hints before it builds Parts, whose first member starts
 * the video. Callers draw on the canvas, then call finish, or readRgb, which finishes first.
 */
#include "platform/sdl/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/renderer.h"

namespace talven {

// The order of the members matters: the window needs the video, and the renderer needs the
// window's context.
struct Offscreen::Parts {
  Parts(const Atlas& atlas, Vec2 size) : window("", size), renderer(atlas), picture(atlas, size) {}

  Subsystem video{SDL_INIT_VIDEO};
  GlWindow window;
  Renderer renderer;
  render::Picture picture;
};

Offscreen::Offscreen(const Atlas& atlas, int width, int height) {
  // This priority beats an SDL_VIDEODRIVER in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing here reads events, so SDL must not turn Ctrl+C into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  parts_ =
      std::make_unique<Parts>(atlas, Vec2{static_cast<double>(width), static_cast<double>(height)});
}

Offscreen::~Offscreen() = default;

Canvas& Offscreen::canvas() { return parts_->picture; }

void Offscreen::finish() {
  const Vec2 size = parts_->picture.pixels();
  // Another Offscreen may have made its own context current.
  parts_->window.makeCurrent();
  parts_->renderer.draw(parts_->picture, Letterbox(size, size));
  glFinish();
}

std::vector<std::uint8_t> Offscreen::readRgb() {
  finish();
  const auto width = static_cast<std::size_t>(parts_->picture.pixels().x);
  const auto height = static_cast<std::size_t>(parts_->picture.pixels().y);
  std::vector<std::uint8_t> rgba(width * height * 4);
  glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
               GL_UNSIGNED_BYTE, rgba.data());

  std::vector<std::uint8_t> rgb(width * height * 3);
  // GL's rows start at the bottom: with height 3, row 0 here is GL's row 2.
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      std::copy_n(&rgba[((height - 1 - y) * width + x) * 4], 3, &rgb[(y * width + x) * 3]);
    }
  }
  return rgb;
}

}  // namespace talven
