# SPDX-License-Identifier: GPL-3.0-or-later
vantrel_test(platform_shell_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/command_words_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/command_options_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/shell_calls_test.cpp LIBS platform_api)
