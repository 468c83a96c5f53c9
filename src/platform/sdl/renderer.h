#pragma once

#include <array>
#include <fstream>
#include <vector>

#include "platform/letterbox.h"
#include "platform/render/mesher.h"

namespace talven {

// Draws pictures with the current OpenGL ES 3 context. What it makes there ends with the context.
class Renderer {
 public:
  // Throws std::runtime_error when the atlas's texels are missing or a shader is refused.
  explicit Renderer(const Atlas& atlas);

  void draw(const render::Picture& picture, const Letterbox& box);

 private:
  struct Shader {
    unsigned program = 0;
    int screenSize = 0;  // the uniform's location
  };

  static Shader link(const char* fragmentSource);
  void use(const render::Batch& batch, Vec2 screen);
  void bindPage(int page);

  render::Mesher mesher_;
  Shader flat_;
  Shader edge_;
  Shader field_;
  std::ifstream texels_;
  // Textures, 0 until first drawn from: a launch need not wait for pages that it does not show.
  std::vector<unsigned> pages_;
};

}  // namespace talven
