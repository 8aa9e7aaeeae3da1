# The memo to a company: its text, the clipboard and the word processor.
vantrel_test(app_memo_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/memo_text_test.cpp ${CMAKE_CURRENT_LIST_DIR}/memo_command_test.cpp
             LIBS app)
