include(${CMAKE_CURRENT_SOURCE_DIR}/VentrelSources.cmake)
