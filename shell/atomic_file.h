// Writing files so that a crash, a full disk or any other failure never
// leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kirogi {

// Writes bytes to a new file in target's folder, flushes it to the disk and
// renames it over target. On failure the temporary file is removed, target is
// left as it was and the error is returned; an empty error code means success.
// An existing target keeps its permission bits; a symbolic link is followed
// and the file it names is replaced.
std::error_code WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// Copies the regular file from over target, the same way.
std::error_code CopyFileAtomic(const std::filesystem::path& from,
                               const std::filesystem::path& target);

// Reads a whole file, at most maxBytes of it. Fails on a missing or
// unreadable file.
std::error_code ReadFileBytes(const std::filesystem::path& file, std::string& bytes,
                              std::size_t maxBytes = static_cast<std::size_t>(-1));

// A short Japanese description of a file error for a message box.
std::u16string DescribeFileError(std::error_code ec);

} // namespace kirogi
