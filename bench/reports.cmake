# Both reports over 10,000 companies and 200,000 orders, beside a plain read.
add_executable(reports_bench ${CMAKE_CURRENT_LIST_DIR}/reports_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/record_generator.cpp)
target_link_libraries(reports_bench PRIVATE reports store benchmark::benchmark)
