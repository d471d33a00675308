#pragma once

#include <filesystem>
#include <string_view>

/// Makes the process independent of its user's settings: the library finds the project's resources unless
/// KryInstallPath names others, and keeps its preferences in a scratch directory that goes with this object.
class Installation {
public:
    /// @throws std::system_error when the directory cannot be made
    Installation();
    Installation(const Installation&) = delete;
    ~Installation();

private:
    std::filesystem::path m_preferences;
};

/// The path of a file of examples/.
std::filesystem::path ExamplePath(std::string_view iName);
