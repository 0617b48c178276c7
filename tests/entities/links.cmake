target_link_libraries(${name} PRIVATE tarvo_entities tarvo_framework)
