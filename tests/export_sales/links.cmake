target_link_libraries(${name} PRIVATE tarvo_export_sales)
