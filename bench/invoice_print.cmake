target_link_libraries(bench_${name} PRIVATE tarvo_invoice_out)
target_compile_definitions(bench_${name} PRIVATE TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(bench_${name} PRIVATE tarvo_invoice_standalone)
