target_link_libraries(${name} PRIVATE tarvo_standalone_docs)
