# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up under X: the timer, and the empty Qt window that is its floor. The
# empty window is no part of the program: it links Qt itself, as any bare Qt
# program would. bench/startup.sh runs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(startup_timer ${CMAKE_CURRENT_LIST_DIR}/startup_timer.cpp)
target_link_libraries(startup_timer PRIVATE PkgConfig::XCB)
add_executable(empty_window ${CMAKE_CURRENT_LIST_DIR}/empty_window.cpp)
target_link_libraries(empty_window PRIVATE Qt6::Widgets)
