# What an application finds after installing: the CMake package
# (find_package(Zelkova) gives Zelkova::Classes, ::Graphics, ::Printing,
# ::Forms, ::Components and ::component_stream), the pkg-config file and the
# Debian package of both (cpack -G DEB).

include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zelkova)
install(EXPORT ZelkovaTargets NAMESPACE Zelkova:: DESTINATION ${config_dir}
  COMPONENT development)
configure_package_config_file(cmake/ZelkovaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelkovaConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelkovaConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelkovaConfig.cmake
  ${PROJECT_BINARY_DIR}/ZelkovaConfigVersion.cmake
  DESTINATION ${config_dir} COMPONENT development)

# pkg-config: one module, zelkova, for the whole set; paths relative to the
# file, so that the installed tree can move.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/zelkova.pc.in ${PROJECT_BINARY_DIR}/zelkova.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelkova.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# The Debian package: the libraries, their headers and CMake package, the
# font aliases and the converter, with the packages they need to build and
# run an application against them.
set(CPACK_PACKAGE_NAME zelkova)
set(CPACK_PACKAGE_VENDOR "Zelkova developers")
set(CPACK_PACKAGE_CONTACT "Zelkova developers <zelkova@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-base-dev, qt6-svg-dev, libcups2-dev, libicu-dev, fontconfig, fonts-ipafont-gothic, fonts-liberation2")
include(CPack)
