/*
 * Turns a picture into GL calls. The mesher reduces it to quads in batches, and draw uploads all
 * the quads at once, then goes through the batches, setting the shader, the blending and, for
 * field shading, a page of the atlas. The constructor binds the buffers and sets the vertex layout
 * and blend function for good, so draw needs that same context to be current. Indices and pages
 * are uploaded when frames call for them, and then kept.
 */
#include "platform/sdl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/atlas.h"
#include "platform/sdl/driver_leaks.h"

namespace talven {
namespace {

using render::Shading;
using render::Vertex;

// A software GL cuts a longer call into pieces, and not between two quads.
constexpr std::size_t quadsPerCall = 170;
constexpr std::array<std::uint32_t, 6> quadTriangles{0, 1, 2, 0, 2, 3};

constexpr const char* preamble = "#version 300 es\nprecision highp float;\n";

// See Vertex for what the attributes hold. Those that are the same at all corners are still not
// `flat`, which would keep a software GL from its quick way with rectangles (see Mesh).
constexpr const char* vertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inLocal;
layout(location = 3) in vec4 inRamps;
layout(location = 4) in vec4 inForm;
out vec4 color;
out vec2 local;
out vec4 ramps;
out vec4 form;
void main() {
  gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
  color = inColor;
  local = inLocal;
  ramps = inRamps;
  form = inForm;
})";

constexpr const char* flatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// Between two edges that face each other the coverages add, which keeps a thin line's weight.
constexpr const char* edgeShader = R"(
in vec4 color;
in vec2 local;
in vec4 ramps;
in vec4 form;
out vec4 result;
void main() {
  vec4 inside = clamp(ramps - vec4(form.xy * dot(local, local), 0.0, 0.0), 0.0, 1.0);
  float band = max(inside.x + inside.y - 1.0, 0.0);
  float wedge = max(min(inside.z, inside.w) - form.z * (1.0 - max(inside.z, inside.w)), 0.0);
  result = vec4(color.rgb, color.a * band * abs(form.w - wedge));
})";

// A texel of 0 gives half coverage, and form.x sets how fast that rises or falls: with form.x 4, a
// depth of 0.1 gives 0.9 and one of -0.2 gives 0. The sampler keeps its default, texture unit 0,
// which is where bindPage binds.
constexpr const char* fieldShader = R"(
uniform highp sampler2D page;
in vec4 color;
in vec2 local;
in vec4 form;
out vec4 result;
void main() {
  float depth = texture(page, local).r;
  result = vec4(color.rgb, color.a * clamp(0.5 + depth * form.x, 0.0, 1.0));
})";

// A failed compile is not reported here but makes the linking fail, and link throws.
void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::array sources{preamble, source};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// GL takes an offset into the bound buffer in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The bindings last as long as the context, so upload and drawQuads need no buffer names.
void bindBuffers() {
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

  const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only the colour's bytes are normalized, so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                          bufferOffset(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, local));
  attribute(3, 4, GL_FLOAT, offsetof(Vertex, ramps));
  attribute(4, 4, GL_FLOAT, offsetof(Vertex, form));
}

GLuint uploadPage(const std::uint16_t* texels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter wants mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, Atlas::pageSize, Atlas::pageSize, 0, GL_RED,
               GL_HALF_FLOAT, texels);
  return texture;
}

template <class Item>
void upload(GLenum buffer, const std::vector<Item>& items, GLenum usage) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

// Each quad has four vertices of its own, so quad 1 gets 4, 5, 6, 4, 6, 7.
void uploadIndices(std::size_t quadCount) {
  std::vector<std::uint32_t> indices;
  for (std::uint32_t quad = 0; quad < quadCount; ++quad) {
    for (const std::uint32_t corner : quadTriangles) indices.push_back(quad * 4 + corner);
  }
  upload(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

// For 400 quads this makes calls of 170, 170 and 60. The second starts at byte 170 * 24 = 4080, as
// a quad takes six indices of 4 bytes.
void drawQuads(std::size_t first, std::size_t end) {
  for (; first < end; first += quadsPerCall) {
    const std::size_t count = std::min(end - first, quadsPerCall) * quadTriangles.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   bufferOffset(first * sizeof quadTriangles));
  }
}

void clear(Color color) {
  const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
  glClearColor(channel(color.r), channel(color.g), channel(color.b), 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void beginFrame(const Letterbox& box, Color clearColor) {
  const auto left = static_cast<GLint>(box.corner.x);
  // GL counts from the bottom: in a window 1080 high, a box 800 high with its corner at 100 starts
  // at 180.
  const auto bottom = static_cast<GLint>(box.window.y - box.corner.y - box.size.y);
  const auto width = static_cast<GLsizei>(box.size.x);
  const auto height = static_cast<GLsizei>(box.size.y);
  glViewport(left, bottom, width, height);
  // A clear ignores the viewport, so the scissor has to keep the second one off the black bars.
  if (box.size != box.window) {
    clear(black);
    glScissor(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
  }
  clear(clearColor);
  // Left on, it would keep the next frame's black clear inside the box.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Renderer::Renderer(const Atlas& atlas)
    : texels_(atlas),
      pages_(atlas.pageCount()),
      flat_(link(flatShader)),
      edge_(link(edgeShader)),
      field_(link(fieldShader)) {
  bindBuffers();
  glDisable(GL_DITHER);
  // The window's own alpha stays 1, or a compositor would show the desktop through the edges.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::draw(const render::Picture& picture, const Letterbox& box) {
  const render::Mesh& mesh = mesher_.build(picture);
  const ExcuseDriverLeaks excuse{};
  preloadPage();
  beginFrame(box, mesh.clearColor);
  upload(GL_ARRAY_BUFFER, mesh.quads, GL_STREAM_DRAW);
  // The indices depend on nothing but the number of quads, so they outlast a frame. Growing to
  // double, as from 100 quads to room for 200, keeps uploads rare.
  if (mesh.quads.size() > indexedQuads_) {
    indexedQuads_ = 2 * mesh.quads.size();
    uploadIndices(indexedQuads_);
  }
  // Batches lie one after the other in mesh.quads, so this is the sum of the counts before.
  std::size_t first = 0;
  for (const render::Batch& batch : mesh.batches) {
    use(batch.shading, picture.screen().size());
    // preloadPage may have left another page bound.
    if (batch.shading == Shading::field) bindPage(batch.page);
    drawQuads(first, first + batch.quadCount);
    first += batch.quadCount;
  }
}

// All pages at once would hold up the first frame, and a page that waited for its first sprite
// would cause a hitch in play. So each of the frames after the first brings one in.
void Renderer::preloadPage() {
  // With 3 pages, frames_ of 1, 2 and 3 bring in pages 0, 1 and 2, and later frames none.
  if (frames_ > 0 && frames_ <= pages_.size()) bindPage(frames_ - 1);
  ++frames_;
}

void Renderer::bindPage(std::size_t page) {
  if (pages_[page] == 0) pages_[page] = uploadPage(texels_.page(page));
  glBindTexture(GL_TEXTURE_2D, pages_[page]);
}

Renderer::Shader Renderer::link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexShader);
  attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("OpenGL ES 3 refused a shader: ") + log.data());
  }
  return {program, glGetUniformLocation(program, "screenSize")};
}

void Renderer::use(Shading shading, Vec2 screen) const {
  const Shader& shader = shading == Shading::field  ? field_
                         : shading == Shading::edge ? edge_
                                                    : flat_;
  glUseProgram(shader.program);
  // Uniforms belong to a program, so each of the three needs its own copy set.
  glUniform2f(shader.screenSize, static_cast<float>(screen.x), static_cast<float>(screen.y));
  // The flat shader serves opaque quads too, and without blending their alpha has no effect on the
  // colour.
  if (shading == Shading::opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
  }
}

}  // namespace talven
