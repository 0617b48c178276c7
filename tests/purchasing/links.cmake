target_link_libraries(${name} PRIVATE tarvo_purchasing)
