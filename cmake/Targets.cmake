# The one precompiled header: standard and general-purpose libraries only, so it is rarely rebuilt. Code that goes into
# a shared library has a copy of its own, built for such code.
set(precompiled_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)
add_library(precompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})
add_library(precompiled-shared OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
set_target_properties(precompiled-shared PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_precompile_headers(precompiled-shared PRIVATE ${precompiled_headers})

# Gives `target` every source file below `folder`, except those named after it.
function(fablewick_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${ARGN})
  target_sources(${target} PRIVATE ${sources} ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
  get_target_property(shared ${target} POSITION_INDEPENDENT_CODE)
  if(shared)
    target_precompile_headers(${target} REUSE_FROM precompiled-shared)
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

# A layer is a folder of src/. It sees its own headers and those of the layers it links, and no others. A SHARED
# layer's code can also go into a shared library, whose entry lies in its folder library/.
function(fablewick_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer SHARED "" "")
  add_library(${name} STATIC)
  if(layer_SHARED)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  file(GLOB entries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/library/*.cpp)
  fablewick_sources(${name} ${CMAKE_SOURCE_DIR}/src/${name} ${CMAKE_SOURCE_DIR}/src/${name}/main/main.cpp ${entries})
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

# Links system libraries by their pkg-config names, keeping their headers private to `target`. Those named after STATIC
# come from their archives: a shared library costs every start its loading, and every library loaded after it (the GL
# driver among them) a longer search for each of its symbols.
function(fablewick_libraries target)
  cmake_parse_arguments(PARSE_ARGV 1 linked "" "" STATIC)
  if(linked_UNPARSED_ARGUMENTS)
    pkg_check_modules(${target}_libraries REQUIRED QUIET ${linked_UNPARSED_ARGUMENTS})
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_libraries_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${target}_libraries_LIBRARIES})
  endif()
  foreach(module ${linked_STATIC})
    set(found ${target}_${module})
    pkg_check_modules(${found} REQUIRED QUIET ${module})
    target_include_directories(${target} SYSTEM PRIVATE ${${found}_INCLUDE_DIRS})
    foreach(name ${${found}_LIBRARIES})
      find_library(${found}_${name}_archive lib${name}.a HINTS ${${found}_LIBRARY_DIRS} REQUIRED)
      target_link_libraries(${target} PRIVATE ${${found}_${name}_archive})
    endforeach()
    # What the archives need in turn, such as the maths library, stays shared.
    set(needed ${${found}_STATIC_LIBRARIES})
    list(REMOVE_ITEM needed ${${found}_LIBRARIES})
    target_link_libraries(${target} PRIVATE ${needed})
  endforeach()
endfunction()
