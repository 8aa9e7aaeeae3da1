# SPDX-License-Identifier: GPL-3.0-or-later
# The data files shared with other copies of the program: the lock, viewing
# only, the end of the session while a question is up.
vantrel_test(main_window_sharing_tests SOURCES main_window_fixture.cpp data_file_lock_test.cpp LIBS app)
