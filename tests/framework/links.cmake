target_link_libraries(${name} PRIVATE tarvo_entities tarvo_framework tarvo_framework_xe)
# The form audit opens the export order and purchasing screens and Ventrel's
# search dialog too.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/frame1/C_PesquisaGlobal7Report.cpp)
target_link_libraries(${name} PRIVATE tarvo_export_sales tarvo_purchasing)
# Saving a JPEG loads Qt's image plugin, whose thread-local storage the leak checker
# crashes on at exit with this toolchain (a dynamic TLS block it misreads); these
# tests' leaks are checked without scanning thread-local storage.
set(test_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0:use_tls=0")
