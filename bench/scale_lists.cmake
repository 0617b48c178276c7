target_link_libraries(bench_${name} PRIVATE tarvo_entities tarvo_export_sales tarvo_purchasing tarvo_framework)
include(${CMAKE_CURRENT_SOURCE_DIR}/VentrelSources.cmake)
