/*
 * Points the library at its resources and at a fresh scratch directory through environment
 * variables, which stay set after the destructor has removed the directory.
 */
#include "setups/Installation.h"

#include "platform/syskit/KryEnvironment.h"

#include <cerrno>
#include <cstdlib>

Installation::Installation() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelorn-host-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then names the new directory.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    m_preferences = pattern;
    setenv("XDG_CONFIG_HOME", m_preferences.c_str(), /*replace=*/1);
    setenv(kInstallPathVariable, PELORN_PROJECT_DIR, /*replace=*/0);
}

Installation::~Installation() {
    std::error_code ignored;
    std::filesystem::remove_all(m_preferences, ignored);
}

std::filesystem::path ExamplePath(std::string_view iName) {
    return std::filesystem::path(PELORN_PROJECT_DIR) / "examples" / iName;
}
