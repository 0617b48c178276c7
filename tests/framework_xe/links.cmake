target_link_libraries(${name} PRIVATE tarvo_framework_xe)
