# SPDX-License-Identifier: GPL-3.0-or-later
# The real window read through the accessibility bus, as a screen reader reads it.
vantrel_script_test(ScreenReader.TheWindowAndEveryDialogReadAsAPersonReadsThem
                    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/screen_reader_test.sh $<TARGET_FILE:vantrel>
                            ${CMAKE_CURRENT_LIST_DIR}/screen_reader_test.py)
set_tests_properties(ScreenReader.TheWindowAndEveryDialogReadAsAPersonReadsThem
                     PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 240)
