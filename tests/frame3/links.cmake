# The frame's steps are tested in-process too: its source without the export table.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/frame3/Ventrel_3.cpp)
target_link_libraries(${name} PRIVATE tarvo_entities tarvo_framework)
