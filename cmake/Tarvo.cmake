# Helpers shared by the folders of the tree.

# Sources of a folder (recursively): every .cpp and .h below it.
function(tarvo_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library of position-independent code with hidden visibility, linked
# into each plug-in on its own so that each plug-in keeps its own globals.
# A folder with no sources yet becomes an interface library.
function(tarvo_static_library name dir)
  tarvo_sources(srcs ${dir})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(srcs)
    tarvo_sources(all ${dir})
    add_library(${name} STATIC ${all})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name} PUBLIC ${dir})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir})
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# One plug-in library: hidden visibility, only the exports are visible, the
# static libraries' symbols are kept private to it.
function(tarvo_plugin name dir)
  tarvo_sources(srcs ${dir})
  add_library(${name} SHARED ${srcs})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
