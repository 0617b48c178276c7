# Runs a benchmark program with every expectation made wrong on purpose
# (TARVO_BENCH_WRONG_EXPECTATION=1) and passes only when the program fails
# because its check failed: exit status 1 and the check named in the output.
# Usage: cmake -DBENCH=<program> -P ExpectCheckFailure.cmake
set(ENV{TARVO_BENCH_WRONG_EXPECTATION} 1)
execute_process(COMMAND ${BENCH} --benchmark_min_time=0
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "${BENCH} with a wrong expectation exited with '${status}', not 1\n${out}\n${err}")
endif()
if(NOT err MATCHES "failed their check" OR NOT out MATCHES " instead of ")
  message(FATAL_ERROR "${BENCH} failed, but not on its check\n${out}\n${err}")
endif()
