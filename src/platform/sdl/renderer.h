#pragma once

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
  void use(render::Shading shading, Vec2 screen) const;

  Texels texels_;
  render::Mesher mesher_{texels_};
  Shader flat_;
  Shader edge_;
  Shader field_;
};

}  // namespace talven
