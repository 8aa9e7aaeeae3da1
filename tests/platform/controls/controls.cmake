# SPDX-License-Identifier: GPL-3.0-or-later
# The controls on the window tests' templates: buttons, edits, list boxes,
# combo boxes, statics, and the bytes they give back.
vantrel_test(platform_control_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/list_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/list_box_fill_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/list_collation_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/combo_box_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/edit_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/lossless_text_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/buttons_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/windows1252_text_test.cpp
    LIBS platform_test_support)

# Each kind of control held to its contract table, through Qt's real input.
vantrel_test(platform_control_contract_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/control_contracts_test.cpp
    LIBS platform_control_contracts platform_person_input)
