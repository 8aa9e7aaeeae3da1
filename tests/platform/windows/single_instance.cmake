# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(single_instance_helper ${CMAKE_CURRENT_LIST_DIR}/single_instance_helper.cpp)
target_link_libraries(single_instance_helper PRIVATE platform_api)

vantrel_test(platform_single_instance_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/single_instance_test.cpp)
target_compile_definitions(platform_single_instance_tests
    PRIVATE SINGLE_INSTANCE_HELPER="$<TARGET_FILE:single_instance_helper>")
add_dependencies(platform_single_instance_tests single_instance_helper)
