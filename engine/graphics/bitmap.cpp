/*
 * Turns picture files into bitmaps with rows from the bottom up, and bitmaps back into PNG or JPEG
 * bytes. Reading looks at the header first: a PNG goes through libpng straight into the bitmap,
 * while other formats take SDL_image, a blit to RGBA and a flip. Writing flips, encodes into
 * memory and only then passes the bytes on to be stored. Reading reports trouble by throwing; an
 * encoder that fails yields an empty string, which writeEncoded refuses.
 */
#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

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

// The surface borrows the pixels and copies nothing, so the bitmap must outlive it and keep its
// size meanwhile. Blitting onto the surface fills the bitmap.
Surface viewOf(Bitmap& bitmap) {
  return own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

/// Files have their rows from the top down.
void flip(Bitmap& bitmap) {
  std::vector<Pixel> spare(bitmap.width);
  // Rows are swapped from the outside in. With 5 rows that is 0 with 4 and 1 with 3; row 2 stays
  // where it is.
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

  // In a PNG, 16 bytes of signature and chunk header come before the width and height, which are
  // big-endian.
  struct {
    char signature[16];
    std::uint32_t width, height;
  } head;
  // A file of fewer than 24 bytes counts as no PNG, so readBitmap leaves it to SDL_image.
  if (!stream.read(reinterpret_cast<char*>(&head), sizeof head)) return std::nullopt;
  if (!std::string_view(head.signature, sizeof head.signature).starts_with("\x89PNG")) return std::nullopt;

  // The closing chunk ends in its name and a 4-byte checksum, so the name must start 8 bytes
  // before the end. A file with extra bytes after that chunk is refused as well.
  char tail[8];
  if (!stream.seekg(-std::ssize(tail), std::ios::end).read(tail, sizeof tail) ||
      !std::string_view(tail, sizeof tail).starts_with("IEND")) {
    throw std::runtime_error("the file is cut short");
  }
  return checkedSize(SDL_SwapBE32(head.width), SDL_SwapBE32(head.height));
}

/// Decodes straight into the bitmap. SDL_image would need a copy, and fresh memory costs more than the decoding does;
/// it also reads on for ever after a chunk that claims to be longer than the file.
Bitmap readPng(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&png, png_image_free);
  if (!png_image_begin_read_from_file(&png, file.c_str())) throw std::runtime_error(png.message);
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(png.width, png.height);
  // A negative stride makes libpng put the first row of the file last in memory, which spares a
  // flip. A width of 100 gives -400.
  const int bottomUp = -bitmap.width * static_cast<int>(sizeof(Pixel));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), bottomUp, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bitmap;
}

/// Only a hint: a large picture then takes a few page faults in place of thousands.
void askForHugePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::size_t kHugePage = 2 << 20;
  // The start moves up to the next 2 MiB boundary, and the length is cut to whole huge pages. For
  // 4 MiB that begin 1 MiB past a boundary, 3 MiB remain and 2 MiB are advised. If not even one
  // page fits, nothing is asked.
  if (std::align(kHugePage, kHugePage, memory, bytes)) madvise(memory, bytes - bytes % kHugePage, MADV_HUGEPAGE);
#endif
}

/// In memory, because the encoders do not notice a write that fails.
std::string encode(Bitmap bitmap, int (*encoder)(SDL_Surface*, SDL_RWops*)) {
  startCodecs();
  flip(bitmap);
  constexpr std::size_t kRoomForHeaders = 4096;
  // For 8192 by 8192 pixels this comes to 512 MiB and 4 KiB, which still fits the int below.
  const std::size_t room = 2 * std::span(bitmap.pixels).size_bytes() + kRoomForHeaders;
  const auto bytes = std::make_unique_for_overwrite<char[]>(room);
  SDL_RWops* memory = SDL_RWFromMem(bytes.get(), static_cast<int>(room));
  if (!memory) return {};
  const bool encoded = encoder(viewOf(bitmap).get(), memory) == 0;
  // The write position is the number of bytes produced; it has to be read before the stream is
  // closed.
  const Sint64 length = SDL_RWtell(memory);
  SDL_RWclose(memory);
  return std::string(bytes.get(), encoded ? length : 0);
}

}  // namespace

Bitmap::Bitmap(int columns, int rows) : width(columns), height(rows) {
  const std::size_t count = static_cast<std::size_t>(columns) * rows;
  // Reserving does not touch the memory yet. The hint must come before resize, which writes to
  // every page and so settles how it is backed.
  pixels.reserve(count);
  askForHugePages(pixels.data(), count * sizeof(Pixel));
  pixels.resize(count);
}

Bitmap readBitmap(const std::filesystem::path& file) {
  // This also throws for a PNG that is cut short or too large, before any memory is taken for its
  // pixels.
  if (pngSize(file)) return readPng(file);
  startCodecs();
  const Surface decoded = own(IMG_Load(file.c_str()));
  checkedSize(decoded->w, decoded->h);

  Bitmap bitmap(decoded->w, decoded->h);
  // Otherwise a picture with alpha would be blended with the zeroed bitmap instead of being copied
  // as it is.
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

std::string encodeJpeg(Bitmap bitmap) {
  return encode(std::move(bitmap),
                [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, kJpegQuality); });
}

bool writeEncoded(const std::string& encoded, const std::filesystem::path& file) {
  return replaceFile(file, [&](const std::filesystem::path& temporary) {
    std::ofstream stream(temporary, std::ios::binary);
    stream << encoded;
    // Closing flushes what is still buffered, so that a failure at that point shows in the check
    // below.
    stream.close();
    return !encoded.empty() && stream.good();
  });
}

bool writePng(Bitmap bitmap, const std::filesystem::path& file) {
  const auto encoder = [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); };
  return writeEncoded(encode(std::move(bitmap), encoder), file);
}

}  // namespace engine
