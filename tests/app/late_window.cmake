# SPDX-License-Identifier: GPL-3.0-or-later
# Late orders on the real main window: the hint line, Shift+F5 by real key
# presses, and the look of a late order's fields.
if(EXISTS ${PROJECT_SOURCE_DIR}/app/winmain.cpp)
    vantrel_test(late_window_tests SOURCES late_window_test.cpp late_reminder_test.cpp LIBS main_window_fixture)
endif()
