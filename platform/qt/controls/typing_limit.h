// SPDX-License-Identifier: GPL-3.0-or-later
// What the user may type into an edit or the edit of a combo box: at most the
// limit the program set (EM_LIMITTEXT, CB_LIMITTEXT), and only characters that
// Windows-1252 can hold, a character it lacks turned into its closest letter
// (platform/windows1252.h). Texts the program sets are not bound by the limit.
#pragma once

#include "platform/windows.h"

#include <QValidator>

#include <functional>

constexpr int DefaultTextLimit = 30000;

class TypingValidator : public QValidator {
    Q_OBJECT
public:
    explicit TypingValidator(QObject* parent) : QValidator(parent) {}
    void SetLimit(int limit) { limit_ = limit; }
    int Limit() const { return limit_; }
    // The text as it stands after any change, typed or set by the program.
    void Accepted(qsizetype length) { accepted_ = length; }
    // Called when a character with no closest letter was left out.
    void OnRefused(std::function<void()> refused) { refused_ = std::move(refused); }
    State validate(QString& input, int& position) const override;

private:
    std::function<void()> refused_;
    int limit_ = DefaultTextLimit;
    qsizetype accepted_ = 0;
};

// A limit from EM_LIMITTEXT or CB_LIMITTEXT: 0 lifts it.
int LimitFromMessage(unsigned long long wParam);

// A refused character: the beep, and the notification (EN_CHARREFUSED or
// CBN_CHARREFUSED) posted to the control's parent.
void TellCharacterRefused(HWND control, UINT code);
