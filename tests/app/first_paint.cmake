# SPDX-License-Identifier: GPL-3.0-or-later
# The window shown and answering before its company list fills, and the
# person's clicks and keys waiting for the list, on an X display of the test's
# own (Xvfb, openbox, xdotool).
vantrel_test(first_paint_tests SOURCES first_paint_test.cpp copy_process.cpp test_display.cpp
             LIBS main_window_fixture private_display)
target_compile_definitions(first_paint_tests PRIVATE VANTREL_COPY="$<TARGET_FILE:vantrel-copy>")
add_dependencies(first_paint_tests vantrel-copy)
