# SPDX-License-Identifier: GPL-3.0-or-later
# The memo to a company: its text, the clipboard and the word processor.
vantrel_test(app_memo_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/memo_text_test.cpp ${CMAKE_CURRENT_LIST_DIR}/memo_command_test.cpp
             LIBS app)
# The Memo button on the real main window.
if(EXISTS ${PROJECT_SOURCE_DIR}/app/winmain.cpp)
    vantrel_test(app_memo_window_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/memo_main_window_test.cpp
                 LIBS main_window_fixture)
endif()
