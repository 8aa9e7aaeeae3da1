# The memo to a company: its text, the clipboard and the word processor.
file(GLOB app_memo_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/memo_*.cpp)
vantrel_test(app_memo_tests SOURCES ${app_memo_tests} LIBS app)
