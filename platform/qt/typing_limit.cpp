#include "platform/qt/typing_limit.h"

#include "platform/qt/text_encoding.h"

#include <limits>

QValidator::State TypingValidator::validate(QString& input, int&) const {
    if (!FitsWindows1252(input)) {
        return Invalid;
    }
    // A text longer than the limit (set by the program) may still be shortened.
    if (input.size() > limit_ && input.size() > accepted_) {
        return Invalid;
    }
    return Acceptable;
}

int LimitFromMessage(unsigned long long wParam) {
    if (wParam == 0 || wParam > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(wParam);
}
