# The schema files are loaded and checked through the engine's own C API.
target_link_libraries(${name} PRIVATE SQLite::SQLite3)
