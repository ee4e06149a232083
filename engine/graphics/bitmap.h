#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, in rows from the bottom up, as OpenGL has them.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows);

  std::span<Pixel> row(int y) { return std::span(pixels).subspan(y * width, width); }
  std::span<const Pixel> row(int y) const { return std::span(pixels).subspan(y * width, width); }
  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Decodes a PNG or JPEG file, on any thread. Throws `std::runtime_error` if it cannot.
Bitmap readBitmap(const std::filesystem::path& file);
/// The size of a picture file in pixels; a PNG is not decoded for it. Throws `std::runtime_error` if it cannot be told.
Size measurePicture(const std::filesystem::path& file);

/// The bytes of a JPEG file, or none if that fails. Any thread may call it.
std::string encodeJpeg(Bitmap bitmap);

// These write the file whole or not at all, and log a failure, also that of the encoding.
[[nodiscard]] bool writeEncoded(const std::string& encoded, const std::filesystem::path& file);
[[nodiscard]] bool writePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace engine
