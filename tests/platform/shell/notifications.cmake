# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop notifications over a session bus of the test's own, each case a
# process of its own: with a stand-in notification service, with none, and
# with no bus at all.
add_executable(platform_notification_tests ${CMAKE_CURRENT_LIST_DIR}/notification_bus_test.cpp)
target_link_libraries(platform_notification_tests PRIVATE platform_test_support test_support)
target_precompile_headers(platform_notification_tests REUSE_FROM test_support)
set(notification_test $<TARGET_FILE:platform_notification_tests>)
set(notification_case --gtest_filter=NotificationBus.)
# The service's click after its answer, as a person's comes, and before it,
# as it may reach a program that is busy.
foreach(click_first IN ITEMS "" --click-before-answer)
    set(name NotificationBus.TheServiceGetsTheTextsAndItsClickPostsTheCommandOnce)
    if(click_first)
        set(name ${name}AlsoWhenTheClickComesFirst)
    endif()
    vantrel_script_test(${name}
                        COMMAND env VANTREL_TEST_NOTIFICATION_BUS=1 dbus-run-session -- /usr/bin/python3
                                ${CMAKE_CURRENT_LIST_DIR}/fake_notifications.py ${click_first} ${notification_test}
                                ${notification_case}TheServiceGetsTheTextsAndItsClickPostsTheCommandOnce)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()
vantrel_script_test(NotificationBus.WithoutAServiceTheAnswerComesAndNothingHappens
                    COMMAND env VANTREL_TEST_NOTIFICATION_BUS=1 dbus-run-session -- ${notification_test}
                            ${notification_case}WithoutAServiceTheAnswerComesAndNothingHappens)
add_test(NAME NotificationBus.WithoutABusNothingIsSent
         COMMAND ${notification_test} ${notification_case}WithoutABusNothingIsSent)
set_tests_properties(NotificationBus.WithoutABusNothingIsSent PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
set_tests_properties(NotificationBus.WithoutAServiceTheAnswerComesAndNothingHappens
                     PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
