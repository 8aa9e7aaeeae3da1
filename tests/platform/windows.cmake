# SPDX-License-Identifier: GPL-3.0-or-later
vantrel_test(platform_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/test_dialogs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/main_window_template_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/list_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/combo_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/edit_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/lossless_text_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/buttons_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_loop_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/modal_dialog_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/windows1252_text_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window_events_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_test.cpp
    LIBS resources)
