#pragma once

#include <filesystem>
#include <functional>

namespace engine {

/// Gives a file new contents, whole or not at all, even if the power fails. `write` fills a temporary file beside it
/// and returns whether it could. A failure is logged and leaves nothing behind. A missing folder is made.
bool replaceFile(const std::filesystem::path& file,
                 const std::function<bool(const std::filesystem::path& temporary)>& write);

}  // namespace engine
