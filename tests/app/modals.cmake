# SPDX-License-Identifier: GPL-3.0-or-later
# Every dialog and every kind of message box met as a person meets them, in a
# copy of the program of its own (vantrel-copy, sharing.cmake).
vantrel_test(every_modal_tests SOURCES every_modal_test.cpp copy_process.cpp LIBS main_window_fixture)
target_compile_definitions(every_modal_tests PRIVATE VANTREL_COPY="$<TARGET_FILE:vantrel-copy>")
add_dependencies(every_modal_tests vantrel-copy)
