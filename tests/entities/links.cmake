target_link_libraries(${name} PRIVATE tarvo_entities tarvo_framework)
target_link_libraries(${name} PRIVATE SQLite::SQLite3)
