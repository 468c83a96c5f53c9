#pragma once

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
  void use(render::Shading shading, Vec2 screen) const;
  void preloadPage();
  void bindPage(std::size_t page);

  Texels texels_;
  render::Mesher mesher_{texels_};
  std::vector<unsigned> pages_;  // their textures; 0 until uploaded
  std::size_t frames_ = 0;
  Shader flat_;
  Shader edge_;
  Shader field_;
  std::size_t indexedQuads_ = 0;  // how many the index buffer is good for
};

}  // namespace talven
