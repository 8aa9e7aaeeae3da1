# SPDX-License-Identifier: GPL-3.0-or-later
vantrel_test(app_startup_tests SOURCES startup_test.cpp LIBS app)
target_compile_definitions(app_startup_tests PRIVATE VANTREL_EXECUTABLE="$<TARGET_FILE:vantrel>")
add_dependencies(app_startup_tests vantrel)
