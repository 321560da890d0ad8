#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// Runs a program without a shell on `input`, whose path becomes its last argument, and returns a file that holds
/// what it printed. The file lies in the user's cache, which all checkouts share: the program runs only for arguments
/// and input that it has not seen. Throws with the program's complaint when it fails.
std::filesystem::path CachedOutputOf(std::vector<std::string> command, const std::filesystem::path& input);

}  // namespace pack
