# The frame and the export form are tested in-process too: their sources without
# the export table.
file(GLOB ventrel_sources ${CMAKE_SOURCE_DIR}/frame1/*.cpp)
list(FILTER ventrel_sources EXCLUDE REGEX "/Exports\\.cpp$")
target_sources(${name} PRIVATE ${ventrel_sources})
target_link_libraries(${name} PRIVATE tarvo_framework_xe)
