file(GLOB ventrel_sources ${CMAKE_SOURCE_DIR}/frame1/*.cpp)
list(FILTER ventrel_sources EXCLUDE REGEX "/Exports\\.cpp$")
target_sources(bench_rtc_register PRIVATE ${ventrel_sources})
target_link_libraries(bench_rtc_register PRIVATE tarvo_framework_xe)
