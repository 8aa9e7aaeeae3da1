# SPDX-License-Identifier: GPL-3.0-or-later
# Printing: driver modules and their device-mode records, PDF print jobs read
# back with pdftotext, the WIN.INI printer list.
file(GLOB platform_printer_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/printer_*.cpp)
list(FILTER platform_printer_tests EXCLUDE REGEX "printer_cups_job_test\\.cpp$")
vantrel_test(platform_printer_tests SOURCES ${platform_printer_tests})

# CUPS jobs on a private scheduler, started once around these tests. They have
# their own executable: CUPS_SERVER must be set before anything asks CUPS.
set(private_cupsd ${CMAKE_CURRENT_BINARY_DIR}/private-cupsd)
vantrel_script_test(platform_private_cupsd_start
                    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/private_cupsd.sh start ${private_cupsd})
vantrel_script_test(platform_private_cupsd_stop
                    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/private_cupsd.sh stop ${private_cupsd})
set_tests_properties(platform_private_cupsd_start PROPERTIES FIXTURES_SETUP private_cupsd)
set_tests_properties(platform_private_cupsd_stop PROPERTIES FIXTURES_CLEANUP private_cupsd)
add_executable(platform_cups_tests ${CMAKE_CURRENT_LIST_DIR}/printer_cups_job_test.cpp)
target_link_libraries(platform_cups_tests PRIVATE test_support)
target_precompile_headers(platform_cups_tests REUSE_FROM test_support)
gtest_discover_tests(platform_cups_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     # one job at a time: a test compares the newest job before and after its own
                     PROPERTIES FIXTURES_REQUIRED private_cupsd RESOURCE_LOCK private_cupsd
                                ENVIRONMENT "VANTREL_TEST_CUPSD=${private_cupsd};ASAN_OPTIONS=detect_leaks=0")
