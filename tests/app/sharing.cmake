# SPDX-License-Identifier: GPL-3.0-or-later
# The data files shared with other copies of the program: the lock, viewing
# only, two copies as processes of their own, the end of the session while a
# question is up.
add_executable(vantrel-copy program_copy.cpp)
target_link_libraries(vantrel-copy PRIVATE app)
vantrel_test(main_window_sharing_tests SOURCES data_file_lock_test.cpp copy_process.cpp two_copies_test.cpp
             session_end_test.cpp LIBS main_window_fixture)
target_compile_definitions(main_window_sharing_tests PRIVATE VANTREL_COPY="$<TARGET_FILE:vantrel-copy>")
add_dependencies(main_window_sharing_tests vantrel-copy)
