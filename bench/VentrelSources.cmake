# The Ventrel library's own units, built into a benchmark that drives its forms
# (the library's export table left out).
file(GLOB ventrel_sources ${CMAKE_SOURCE_DIR}/frame1/*.cpp)
list(FILTER ventrel_sources EXCLUDE REGEX "/Exports\\.cpp$")
target_sources(bench_${name} PRIVATE ${ventrel_sources})
target_link_libraries(bench_${name} PRIVATE tarvo_framework_xe)
