# The record store on files of realistic size.
add_executable(store_bench ${CMAKE_CURRENT_LIST_DIR}/store_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/record_generator.cpp)
target_link_libraries(store_bench PRIVATE store benchmark::benchmark)
