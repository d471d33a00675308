# What `cmake --install` gives: the two libraries, the public headers, the resources and the package Pelorn.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(PELORN_INCLUDE_DIR "${CMAKE_INSTALL_INCLUDEDIR}/pelorn")
set(PELORN_DATA_DIR "${CMAKE_INSTALL_DATADIR}/pelorn")
set(PELORN_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Pelorn")

# libpelorn.so finds libkry.so beside itself, wherever the installation is moved.
set_target_properties(pelorn PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS kry pelorn EXPORT PelornTargets LIBRARY INCLUDES DESTINATION "${PELORN_INCLUDE_DIR}")

install(CODE "include([[${CMAKE_CURRENT_LIST_DIR}/InstallHeaders.cmake]])
  pelorn_install_headers([[${PROJECT_SOURCE_DIR}/src]] [[${PELORN_INCLUDE_DIR}]])")
install(DIRECTORY resources DESTINATION "${PELORN_DATA_DIR}")

configure_package_config_file(cmake/PelornConfig.cmake.in package/PelornConfig.cmake
                              INSTALL_DESTINATION "${PELORN_PACKAGE_DIR}" PATH_VARS PELORN_DATA_DIR)
write_basic_package_version_file(package/PelornConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT PelornTargets NAMESPACE Pelorn:: DESTINATION "${PELORN_PACKAGE_DIR}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/package/" DESTINATION "${PELORN_PACKAGE_DIR}")
