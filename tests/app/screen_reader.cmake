# SPDX-License-Identifier: GPL-3.0-or-later
# The real window read through the accessibility bus, as a screen reader reads
# it, with no window manager and with openbox.
foreach(manager IN ITEMS "" openbox)
    set(name ScreenReader.TheWindowAndEveryDialogReadAsAPersonReadsThem)
    if(manager)
        set(name ${name}UnderOpenbox)
    endif()
    vantrel_script_test(${name} COMMAND $<TARGET_FILE:private-display> --screen 1280x1024x24 sh
                        ${CMAKE_CURRENT_LIST_DIR}/screen_reader_test.sh $<TARGET_FILE:vantrel>
                        ${CMAKE_CURRENT_LIST_DIR}/screen_reader_test.py ${manager})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 240)
endforeach()
