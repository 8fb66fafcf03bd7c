# Shared compile settings and the helpers that every folder uses to declare its
# library, its tests and its benchmarks.

# A 0.x release may change the interface with every minor version.
set(ZELKOVA_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(ZELKOVA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zelkova)
# Installed programs and libraries find the libraries beside them.
set(CMAKE_INSTALL_RPATH $ORIGIN $ORIGIN/../${CMAKE_INSTALL_LIBDIR})

add_library(zelkova_settings INTERFACE)
target_compile_options(zelkova_settings INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(zelkova_settings INTERFACE ${PROJECT_SOURCE_DIR})
# TLS descriptors: the per-thread caches of the shared libraries are reached
# without a call into the dynamic linker, and the libraries can still be
# loaded with dlopen.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mtls-dialect=gnu2 ZELKOVA_HAS_TLS_DESCRIPTORS)
if(ZELKOVA_HAS_TLS_DESCRIPTORS)
  target_compile_options(zelkova_settings INTERFACE -mtls-dialect=gnu2)
endif()
if(ZELKOVA_SANITIZE)
  # GCC leaves float-cast-overflow out of "undefined"; a double converted
  # out of an integer's range is undefined all the same.
  target_compile_options(zelkova_settings INTERFACE
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(zelkova_settings INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(ZELKOVA_FUZZ)
  target_compile_options(zelkova_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# zelkova_library(NAME EXPORT Name [PUBLIC_HEADERS header...] DEPENDS dep...)
# A library made of every source file of the calling folder, shared unless
# BUILD_SHARED_LIBS is off: libzelkova-<name>.so, installed and exported as
# Zelkova::<Name>. PUBLIC_HEADERS are the folder's headers an application
# includes (zelkova_install_headers); the others stay private to the build.
function(zelkova_library name)
  cmake_parse_arguments(ARG "" "EXPORT" "PUBLIC_HEADERS;DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} ${sources})
  target_link_libraries(${name} PUBLIC $<BUILD_INTERFACE:zelkova_settings> ${ARG_DEPENDS})
  target_include_directories(${name} INTERFACE
    $<INSTALL_INTERFACE:${ZELKOVA_INSTALL_INCLUDEDIR}>)
  string(TOLOWER ${ARG_EXPORT} file_name)
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON AUTORCC ON
    OUTPUT_NAME zelkova-${file_name} EXPORT_NAME ${ARG_EXPORT}
    VERSION ${PROJECT_VERSION} SOVERSION ${ZELKOVA_SOVERSION})
  add_library(Zelkova::${ARG_EXPORT} ALIAS ${name})
  install(TARGETS ${name} EXPORT ZelkovaTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  zelkova_install_headers(${ARG_PUBLIC_HEADERS})
endfunction()

# zelkova_install_headers(header...)
# Installs headers of the calling folder under include/zelkova/, keeping their
# path from the source root, so that their own #include lines resolve.
function(zelkova_install_headers)
  foreach(header ${ARGN})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    get_filename_component(folder ${path} DIRECTORY)
    install(FILES ${header} DESTINATION ${ZELKOVA_INSTALL_INCLUDEDIR}/${folder}
      COMPONENT development)
  endforeach()
endfunction()

# zelkova_test_suite(NAME [SCHEDULER_TESTS filter] DEPENDS dep...)
# One GoogleTest executable made of every source of the calling folder, run
# with a real offscreen QApplication. The tests SCHEDULER_TESTS names (a
# GoogleTest filter) share the test run's CUPS scheduler and printer, so they
# run one at a time; a crowd of jobs and queue changes at once would make the
# scheduler answer later than a user's would.
function(zelkova_test_suite name)
  cmake_parse_arguments(ARG "" "SCHEDULER_TESTS" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zelkova_test_support ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  # CTest names the cases as GoogleTest does ("Instance/Suite.Test/Name"),
  # without a print of the parameter appended. One environment variable only:
  # a second one would split the list (the test main sets QT_QPA_PLATFORM to
  # offscreen itself).
  set(discovery NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
  set(environment ENVIRONMENT "ZELKOVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_SCHEDULER_TESTS)
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "-${ARG_SCHEDULER_TESTS}"
      PROPERTIES ${environment})
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "${ARG_SCHEDULER_TESTS}"
      PROPERTIES ${environment} RESOURCE_LOCK cups_scheduler)
  else()
    gtest_discover_tests(${name} ${discovery} PROPERTIES ${environment})
  endif()
endfunction()
