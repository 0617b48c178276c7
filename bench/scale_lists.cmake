target_link_libraries(bench_${name} PRIVATE tarvo_entities tarvo_export_sales tarvo_framework)
