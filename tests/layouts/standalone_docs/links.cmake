# The trade-bill tests stand on the invoiced-notes session of the outgoing-invoice tests.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/layouts/invoice_out/NotaFixture.cpp)
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/layouts/invoice_out)
target_link_libraries(${name} PRIVATE tarvo_standalone_docs tarvo_invoice_out)
