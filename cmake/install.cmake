# What `cmake --install` puts under the prefix: the four libraries, their headers under one
# include folder, a CMake package (quarvik99::quarvik99) and a pkg-config file.
include(CMakePackageConfigHelpers)
set(QUARVIK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/quarvik99)

install(TARGETS quarvik99 kelmar brunmo ptdb EXPORT quarvik99Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${QUARVIK_INSTALL_INCLUDEDIR})
install(DIRECTORY frame base estbase forms platform/ptdb platform/brunmo platform/kelmar platform/win
  DESTINATION ${QUARVIK_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h"
  PATTERN "ptfile.h" EXCLUDE)

install(EXPORT quarvik99Targets NAMESPACE quarvik99:: DESTINATION ${QUARVIK_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/quarvik99Config.cmake.in
  ${CMAKE_BINARY_DIR}/quarvik99Config.cmake
  INSTALL_DESTINATION ${QUARVIK_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/quarvik99ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/quarvik99Config.cmake ${CMAKE_BINARY_DIR}/quarvik99ConfigVersion.cmake
  DESTINATION ${QUARVIK_INSTALL_CMAKEDIR})

# The pkg-config file names absolute folders, so it is written when the prefix is known:
# at install time (`cmake --install --prefix` may differ from the configured prefix).
install(CODE "
  set(QUARVIK_PC_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/quarvik99.pc.in\")
  set(QUARVIK_PC_STAGED \"${CMAKE_BINARY_DIR}/pkgconfig/quarvik99.pc\")
  set(QUARVIK_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(QUARVIK_INCLUDEDIR \"${QUARVIK_INSTALL_INCLUDEDIR}\")
  set(QUARVIK_VERSION \"${PROJECT_VERSION}\")
  set(QUARVIK_SYSTEM_LIBDIRS \"${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/pkgconfig.cmake)
