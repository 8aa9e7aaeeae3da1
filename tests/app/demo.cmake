# SPDX-License-Identifier: GPL-3.0-or-later
# The sample data set and vantrel --demo, run as a shell runs the program, and
# the run script's start without a display.
vantrel_test(app_demo_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/demo_test.cpp LIBS app tracking)
target_compile_definitions(app_demo_tests PRIVATE VANTREL_EXECUTABLE="$<TARGET_FILE:vantrel>")
add_dependencies(app_demo_tests vantrel)

vantrel_script_test(app_start_without_display COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/start_headless_test.sh
                    $<TARGET_FILE:vantrel> ${PROJECT_SOURCE_DIR}/scripts/start.sh)
