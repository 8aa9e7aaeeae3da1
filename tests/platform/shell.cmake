# SPDX-License-Identifier: GPL-3.0-or-later
vantrel_test(platform_shell_tests SOURCES command_words_test.cpp shell_calls_test.cpp LIBS platform_api)
