// Windows-1252 text, as records and reports hold it, in UTF-8 for a terminal
// or a pipe. The five bytes that Windows-1252 leaves undefined become the C1
// control characters of the same number, so nothing is lost.
#pragma once

#include <string>
#include <string_view>

std::string AnsiToUtf8(std::string_view text);
