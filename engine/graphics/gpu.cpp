/*
 * Owns what OpenGL ES needs to turn patches into pixels: textures, temporary framebuffers, two
 * shader programs and a vertex buffer. A Redirection swaps in an image as the target and puts the
 * old one back when it ends, while a Batcher draws to whichever target is current. Everything acts
 * on the context's global state, so a context must be current from the first constructor to the
 * last destructor.
 */
#include "engine/graphics/gpu.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <tuple>

namespace engine::gpu {
namespace {

// These values double as attribute locations. Both programs share them, so draw can describe the
// vertices once and then switch programs freely.
enum Attribute : GLuint { kPosition, kSource, kTint };

constexpr const char* kVertexShader = R"(
  attribute vec4 position;
  attribute vec2 source;
  attribute vec4 tint;
  varying vec2 at;
  varying vec4 shade;
  void main() {
    gl_Position = position;
    at = source;
    shade = tint;
  })";

// Medium precision cannot address every pixel of a large picture.
constexpr const char* kFragmentHead = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D image;
  varying vec2 at;
  varying vec4 shade;
)";
constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(image, at); }";
constexpr const char* kTintingShader = "void main() { gl_FragColor = texture2D(image, at) * shade; }";

// GL joins the texts in order, each ending at its null character. A text that does not compile
// shows up later, as a failed link in makeProgram.
void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> texts) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program it is attached to keeps the shader alive, and is now its sole owner.
  glDeleteShader(shader);
}

GLuint makeProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentShader});
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kSource, "source");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char why[256] = "";
    glGetProgramInfoLog(program, sizeof why, nullptr, why);
    throw std::runtime_error(std::string("OpenGL ES cannot build a shader: ") + why);
  }
  return program;
}

GLsizei pixelsIn(float length) { return static_cast<GLsizei>(length); }

GLuint makeTexture(Size size, const Pixel* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default filter expects mipmaps, and without them the texture would count as incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // OpenGL ES 2 requires clamping for sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsIn(size.width), pixelsIn(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  return name;
}

// Blending adds the source times the first factor to the target times one minus the source's
// alpha. Over with half-transparent red (0.5, 0, 0, 0.5) on white gives (1, 0.5, 0.5, 1); Erase at
// alpha 0.25 keeps three quarters of all four channels.
void setMix(Mix mix) {
  (mix == Mix::Replace ? glDisable : glEnable)(GL_BLEND);
  glBlendFunc(mix == Mix::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const GLboolean colour = mix != Mix::OverAlphaOnly;
  glColorMask(colour, colour, colour, GL_TRUE);
}

bool isTinted(const Patch& patch) {
  return std::min({patch.tint.red, patch.tint.green, patch.tint.blue, patch.tint.alpha}) < 1;
}

}  // namespace

// Fields are initialised in the order they are declared, so size must stay ahead of name, whose
// initialiser reads it.
Image::Image(Size pixels) : size(pixels), name(makeTexture(size, nullptr)) {}

Image::Image(const Bitmap& bitmap) : size(bitmap.size()), name(makeTexture(size, bitmap.pixels.data())) {}

Image::~Image() { glDeleteTextures(1, &name); }

// The old framebuffer and viewport are saved so that redirections can nest, provided that they end
// in reverse order.
Redirection::Redirection(Image& target) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, previousViewport.data());
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name, 0);
  glViewport(0, 0, pixelsIn(target.size.width), pixelsIn(target.size.height));
}

Redirection::~Redirection() {
  // The software renderer opens another queue for each target that is still being drawn, and a queue that is not needed
  // again keeps its images alive long after they have been deleted.
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer);
  glDeleteFramebuffers(1, &framebuffer);
  std::apply(glViewport, previousViewport);
}

void clear(Colour colour) {
  glClearColor(colour.red, colour.green, colour.blue, colour.alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap readBack(Size pixels) {
  Bitmap bitmap(pixelsIn(pixels.width), pixelsIn(pixels.height));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Colours are already multiplied by alpha, so raising alpha alone puts them over black: (128,
  // 128, 128, 128) becomes an opaque mid grey.
  for (Pixel& pixel : bitmap.pixels) pixel.alpha = 255;
  return bitmap;
}

Batcher::Batcher() : plainProgram(makeProgram(kPlainShader)), tintingProgram(makeProgram(kTintingShader)) {
  glGenBuffers(1, &buffer);

  // A driver finishes its shaders, and the target's memory, on first use. That is best done now, while the first
  // pictures are still being decoded.
  const Image blank(Bitmap(1, 1));
  const Patch plain{.image = &blank, .source = {0, 0, 1, 1}};
  Patch blended = plain;
  blended.mix = Mix::Over;
  clear({});
  draw(std::array{plain, blended}, {1, 1});
  glFlush();
}

Batcher::~Batcher() {
  glDeleteBuffers(1, &buffer);
  glDeleteProgram(plainProgram);
  glDeleteProgram(tintingProgram);
}

void Batcher::draw(std::span<const Patch> patches, Size target) {
  static constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
  vertices.clear();
  for (const Patch& patch : patches) {
    const Rect source = patch.source;
    for (const Vec2 corner : kCorners) {
      const Vec2 pixel = patch.place(corner);
      // Maps pixels to clip space: with a target 800 wide, 0 becomes -1, 400 becomes 0 and 800
      // becomes 1.
      vertices.push_back({{pixel.x * 2 / target.width - 1, pixel.y * 2 / target.height - 1},
                          {source.x + corner.x * source.width, source.y + corner.y * source.height},
                          patch.tint});
    }
  }

  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  const auto describe = [](Attribute attribute, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(kPosition, 2, offsetof(Vertex, position));
  describe(kSource, 2, offsetof(Vertex, source));
  describe(kTint, 4, offsetof(Vertex, tint));

  // Patches may overlap, so runs are never reordered: images A, A, B, A take three calls.
  for (auto first = patches.begin(); first != patches.end();) {
    const auto last = std::find_if(first, patches.end(), [&](const Patch& patch) {
      return patch.image != first->image || patch.mix != first->mix;
    });
    // One tinted patch moves its whole run to the tinting program, where a white tint changes
    // nothing.
    glUseProgram(std::any_of(first, last, isTinted) ? tintingProgram : plainProgram);
    glBindTexture(GL_TEXTURE_2D, first->image->name);
    setMix(first->mix);
    // Patch n starts at vertex 6n, so a run of patches 2 and 3 draws 12 vertices from vertex 12.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>((first - patches.begin()) * kCorners.size()),
                 static_cast<GLsizei>((last - first) * kCorners.size()));
    first = last;
  }
  // Restores the full colour mask, which glClear obeys too: a mask left at alpha only would keep a
  // later clear from touching colour.
  setMix(Mix::Replace);
}

}  // namespace engine::gpu
