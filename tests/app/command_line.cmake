# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, run as a shell runs the program.
vantrel_test(app_command_line_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp LIBS app)
target_compile_definitions(app_command_line_tests PRIVATE VANTREL_EXECUTABLE="$<TARGET_FILE:vantrel>"
                                                         VANTREL_MANUAL_PAGE="${PROJECT_SOURCE_DIR}/dist/vantrel.1")
add_dependencies(app_command_line_tests vantrel)
