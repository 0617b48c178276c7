# The runs' effects are read through the engine's own C API.
target_link_libraries(${name} PRIVATE SQLite::SQLite3)
