target_link_libraries(bench_${name} PRIVATE tarvo_invoice_out)
