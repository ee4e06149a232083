#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// The library would start its codecs on first use, but not safely from several threads.
void startCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Surface viewOf(Bitmap& bitmap) {
  return own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

/// Files have their rows from the top down.
void flip(Bitmap& bitmap) {
  std::vector<Pixel> spare(bitmap.width);
  for (int low = 0, high = bitmap.height - 1; low < high; ++low, --high) {
    std::ranges::copy(bitmap.row(low), spare.begin());
    std::ranges::copy(bitmap.row(high), bitmap.row(low).begin());
    std::ranges::copy(spare, bitmap.row(high).begin());
  }
}

Size checkedSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) {
    throw std::runtime_error("a picture cannot have this size");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

/// Nothing if the file is not a PNG.
std::optional<Size> pngSize(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("the file cannot be opened");

  struct {
    char signature[16];
    std::uint32_t width, height;
  } head;
  if (!stream.read(reinterpret_cast<char*>(&head), sizeof head)) return std::nullopt;
  if (!std::string_view(head.signature, sizeof head.signature).starts_with("\x89PNG")) return std::nullopt;

  char tail[8];
  if (!stream.seekg(-std::ssize(tail), std::ios::end).read(tail, sizeof tail) ||
      !std::string_view(tail, sizeof tail).starts_with("IEND")) {
    throw std::runtime_error("the file is cut short");
  }
  return checkedSize(SDL_SwapBE32(head.width), SDL_SwapBE32(head.height));
}

/// The decoder does not notice the end of a file, and would read on for ever after a chunk that claims to be too long.
void checkPngChunks(const std::filesystem::path& file) {
  constexpr std::streamoff kSignature = 8, kChecksum = 4;
  std::ifstream stream(file, std::ios::binary);
  struct {
    std::uint32_t length;
    char type[4];
  } chunk;
  for (stream.seekg(kSignature); stream.read(reinterpret_cast<char*>(&chunk), sizeof chunk);
       stream.seekg(SDL_SwapBE32(chunk.length) + kChecksum, std::ios::cur)) {
    if (std::string_view(chunk.type, sizeof chunk.type) == "IEND") return;
  }
  throw std::runtime_error("the file is garbled");
}

/// Encodes in memory first, because the encoders do not notice a write that fails.
bool write(Bitmap bitmap, const std::filesystem::path& file, int (*encode)(SDL_Surface*, SDL_RWops*)) {
  startCodecs();
  flip(bitmap);
  constexpr std::size_t kRoomForHeaders = 4096;
  const std::size_t room = 2 * std::span(bitmap.pixels).size_bytes() + kRoomForHeaders;
  const auto bytes = std::make_unique_for_overwrite<char[]>(room);
  SDL_RWops* memory = SDL_RWFromMem(bytes.get(), static_cast<int>(room));
  if (!memory) return false;
  const bool encoded = encode(viewOf(bitmap).get(), memory) == 0;
  const Sint64 length = SDL_RWtell(memory);
  SDL_RWclose(memory);

  return replaceFile(file, [&](const std::filesystem::path& temporary) {
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.get(), length);
    stream.close();
    return encoded && stream.good();
  });
}

}  // namespace

Bitmap readBitmap(const std::filesystem::path& file) {
  startCodecs();
  if (pngSize(file)) checkPngChunks(file);  // Turns a hopeless file away before memory is spent on it.
  const Surface decoded = own(IMG_Load(file.c_str()));
  checkedSize(decoded->w, decoded->h);

  Bitmap bitmap(decoded->w, decoded->h);
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  flip(bitmap);
  return bitmap;
}

Size measurePicture(const std::filesystem::path& file) {
  const auto size = pngSize(file);
  return size ? *size : readBitmap(file).size();
}

bool writePng(Bitmap bitmap, const std::filesystem::path& file) {
  return write(std::move(bitmap), file,
               [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

bool writeJpeg(Bitmap bitmap, const std::filesystem::path& file) {
  return write(std::move(bitmap), file,
               [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, kJpegQuality); });
}

}  // namespace engine
