# SPDX-License-Identifier: GPL-3.0-or-later
# Find Order over 10,000 companies and 200,000 orders, beside one scan of the order file.
add_executable(find_order_bench ${CMAKE_CURRENT_LIST_DIR}/find_order_bench.cpp)
target_link_libraries(find_order_bench PRIVATE bench_support search store benchmark::benchmark)
