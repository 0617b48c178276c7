# The guides print from the same test screen as the certificates.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/layouts/certificates/TelaFalsa.cpp)
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/layouts/certificates)
target_link_libraries(${name} PRIVATE tarvo_transit_guides)
