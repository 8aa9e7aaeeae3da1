# SPDX-License-Identifier: GPL-3.0-or-later
# The main window, started as WinMain starts it.
if(EXISTS ${PROJECT_SOURCE_DIR}/app/winmain.cpp)
    vantrel_test(main_window_tests
                 SOURCES editing_states_test.cpp save_table_test.cpp editing_flow_test.cpp
                         find_and_next_test.cpp user_actions_test.cpp button_face_test.cpp hint_line_test.cpp screenshot_test.cpp keyboard_test.cpp colours_test.cpp
                         long_paths_test.cpp dialog_look_test.cpp viewing_test.cpp outside_change_test.cpp backups_flow_test.cpp
                         data_commands_test.cpp find_order_test.cpp accessibility_test.cpp tracking_window_test.cpp
                         desktop_keys_test.cpp
                 LIBS main_window_fixture)
    target_compile_definitions(main_window_tests PRIVATE VANTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
