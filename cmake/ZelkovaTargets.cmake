# Shared compile settings and the helpers that every folder uses to declare its
# library, its tests and its benchmarks.

add_library(zelkova_settings INTERFACE)
target_compile_options(zelkova_settings INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(zelkova_settings INTERFACE ${PROJECT_SOURCE_DIR})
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

# zelkova_library(NAME DEPENDS dep...)
# A static library made of every source file of the calling folder.
function(zelkova_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A layer that holds no code yet still passes its dependencies on.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE zelkova_settings ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zelkova_settings ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# zelkova_test_suite(NAME DEPENDS dep...)
# One GoogleTest executable made of every source of the calling folder, run
# with a real offscreen QApplication.
function(zelkova_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zelkova_test_support ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    # One variable only: a second one would split the list (the test main
    # sets QT_QPA_PLATFORM to offscreen itself).
    PROPERTIES ENVIRONMENT "ZELKOVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
