# The one precompiled header: standard and general-purpose libraries only, so it is rarely rebuilt.
add_library(precompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# Gives `target` every source file below `folder`, except those named after it.
function(fablewick_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${ARGN})
  target_sources(${target} PRIVATE ${sources} ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A layer is a folder of src/. It sees its own headers and those of the layers it links, and no others.
function(fablewick_layer name)
  add_library(${name} STATIC)
  fablewick_sources(${name} ${CMAKE_SOURCE_DIR}/src/${name} ${CMAKE_SOURCE_DIR}/src/${name}/main/main.cpp)
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ../../../../src/${name} ${view}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
endfunction()

# A program made of the sources in `folder`. Layers are linked whole, because components register themselves.
function(fablewick_program name folder)
  add_executable(${name})
  fablewick_sources(${name} ${folder})
  target_link_libraries(${name} PRIVATE ${ARGN})
  foreach(layer engine game localserver app)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# Links system libraries by their pkg-config names, keeping their headers private to `target`.
function(fablewick_libraries target)
  pkg_check_modules(${target}_libraries REQUIRED QUIET ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${${target}_libraries_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${${target}_libraries_LIBRARIES})
endfunction()
