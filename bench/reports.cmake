# SPDX-License-Identifier: GPL-3.0-or-later
# Both reports over 10,000 companies and 200,000 orders, beside a plain read.
add_executable(reports_bench ${CMAKE_CURRENT_LIST_DIR}/reports_bench.cpp)
target_link_libraries(reports_bench PRIVATE bench_support reports store benchmark::benchmark)
# The company and order files for the whole-process benchmarks.
add_executable(bench_files ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp)
target_link_libraries(bench_files PRIVATE bench_support store)
