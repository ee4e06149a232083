// What the benchmark measures the game against. It is a program of its own, so that it shares no code with the game
// and does not pay for the game's libraries. It prints numbers, one a line; times are in seconds.
//
//   bench_yardstick window WIDTH HEIGHT RED GREEN BLUE ALPHA DEPTH STENCIL
//     The steady clock at a bare window's first frame, and the peak resident megabytes by then.
//   bench_yardstick floor WIDTH HEIGHT RED GREEN BLUE ALPHA DEPTH STENCIL
//     Opens the same window and warms the floor up, prints 0 when ready, and then draws and times as many floor frames
//     as each number that it reads asks for, until its input ends. So it can time the floor in the same moments as
//     the game, which waits for the answer before it goes on.
//   bench_yardstick decode FILE...
//     How long each picture takes to decode.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/meters.h"

namespace bench {
namespace {

constexpr int kLayerWidth = 2048;
constexpr int kLayerHeight = 1536;
constexpr int kWarmUpFrames = 5;

using Arguments = std::span<char*>;

void print(double number) { std::printf("%.6f\n", number); }

void check(bool success) {
  if (!success) throw std::runtime_error(SDL_GetError());
}

void showBareWindow(Arguments numbers) {
  check(SDL_VideoInit("offscreen") == 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  auto bits = numbers.begin() + 2;
  for (const SDL_GLattr attribute : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE,
                                     SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(attribute, std::stoi(*bits++));
  }
  SDL_Window* window = SDL_CreateWindow("", 0, 0, std::stoi(numbers[0]), std::stoi(numbers[1]), SDL_WINDOW_OPENGL);
  check(window && SDL_GL_CreateContext(window));
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
}

void useLayerShader() {
  const GLuint program = glCreateProgram();
  const auto attach = [&](GLenum kind, const char* text) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  attach(GL_VERTEX_SHADER, R"(
    attribute vec2 corner;
    varying vec2 at;
    void main() {
      gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
      at = corner;
    })");
  attach(GL_FRAGMENT_SHADER, R"(
    precision highp float;
    uniform sampler2D layer;
    varying vec2 at;
    void main() { gl_FragColor = texture2D(layer, at); })");
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glUseProgram(program);

  static constexpr float kCorners[]{0, 0, 1, 0, 0, 1, 1, 1};
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
}

GLuint makeLayer() {
  std::vector<std::uint8_t> bytes(kLayerWidth * kLayerHeight * 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 251;
  GLuint layer = 0;
  glGenTextures(1, &layer);
  glBindTexture(GL_TEXTURE_2D, layer);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kLayerWidth, kLayerHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return layer;
}

/// The floor: a frame that only clears and draws two full-screen, blended, filtered layers.
class Floor {
 public:
  Floor() : layers{makeLayer(), makeLayer()} {
    useLayerShader();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) time();
  }

  double time() const {
    const double start = clockSeconds();
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint layer : layers) {
      glBindTexture(GL_TEXTURE_2D, layer);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glFinish();
    const double seconds = clockSeconds() - start;
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("OpenGL ES did not draw the floor");
    return seconds;
  }

 private:
  GLuint layers[2];
};

void timeFloorWhenAsked() {
  const Floor floor;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  print(0);
  for (int frames = 0; std::scanf("%d", &frames) == 1;) {
    for (int frame = 0; frame < frames; ++frame) print(floor.time());
  }
}

void timeDecoding(Arguments files) {
  IMG_Init(IMG_INIT_PNG);
  for (const char* file : files) {
    const double start = clockSeconds();
    SDL_Surface* picture = IMG_Load(file);
    print(clockSeconds() - start);
    check(picture);
    SDL_FreeSurface(picture);
  }
}

void run(const std::string& job, Arguments arguments) {
  if (job == "decode") return timeDecoding(arguments);
  if ((job != "window" && job != "floor") || arguments.size() != 8) {
    throw std::runtime_error("this program is for bench to run");
  }
  showBareWindow(arguments);
  if (job == "floor") return timeFloorWhenAsked();
  print(clockSeconds());
  print(peakMegabytes());
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
  bench::run(count > 1 ? arguments[1] : "", {arguments + std::min(count, 2), arguments + count});
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench_yardstick: %s\n", error.what());
  return 1;
}
