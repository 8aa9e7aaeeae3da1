# SPDX-License-Identifier: GPL-3.0-or-later
# The record store on files of realistic size.
add_executable(store_bench ${CMAKE_CURRENT_LIST_DIR}/store_bench.cpp)
target_link_libraries(store_bench PRIVATE bench_support app store benchmark::benchmark)
# ListCompanies at 10,000 and 100,000 companies.
add_executable(list_bench ${CMAKE_CURRENT_LIST_DIR}/list_bench.cpp)
target_link_libraries(list_bench PRIVATE bench_support app store benchmark::benchmark)
