# SPDX-License-Identifier: GPL-3.0-or-later
# Windows and dialogs: templates, messages and the loop, message boxes, keys and
# the pointer, file dialogs, resources.
vantrel_test(platform_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/main_window_template_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_loop_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/modal_dialog_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/modal_loop_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window_events_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_test.cpp
    LIBS resources platform_test_support)

# Where the focus lands, and what it selects, by a person's keys.
vantrel_test(platform_dialog_focus_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_focus_test.cpp
    LIBS platform_person_input)
