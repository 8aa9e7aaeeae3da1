# SPDX-License-Identifier: GPL-3.0-or-later
# Every command reached by keyboard and mouse on an X display of the test's
# own, with a window manager and without one (Xvfb, openbox, xdotool).
vantrel_test(desktop_session_tests SOURCES desktop_session_test.cpp copy_process.cpp test_display.cpp
             LIBS main_window_fixture private_display)
target_compile_definitions(desktop_session_tests PRIVATE VANTREL_COPY="$<TARGET_FILE:vantrel-copy>")
add_dependencies(desktop_session_tests vantrel-copy)
