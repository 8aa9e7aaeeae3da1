# SPDX-License-Identifier: GPL-3.0-or-later
# A windows folder copied or moved elsewhere, read by the real program.
vantrel_test(app_moved_folder_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/moved_folder_test.cpp LIBS app)
target_compile_definitions(app_moved_folder_tests PRIVATE VANTREL_EXECUTABLE="$<TARGET_FILE:vantrel>")
add_dependencies(app_moved_folder_tests vantrel)
