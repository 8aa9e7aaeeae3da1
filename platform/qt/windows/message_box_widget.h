// SPDX-License-Identifier: GPL-3.0-or-later
// The message box a person sees, and the one a test presses: the same widget,
// so the path from a button to the ID the program gets is the same for both.
// Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <QDialog>

#include <vector>

class QPushButton;

class MessageBoxWidget : public QDialog {
    Q_OBJECT
public:
    // Text and caption as the person reads them; `type` is the MB_* style.
    MessageBoxWidget(QWidget* parent, const QString& text, const QString& caption, UINT type);

    // The ID of the pressed button, 0 while the box is up.
    int Answer() const { return answer_; }
    // The button that answers `id`, or null when this box has none.
    QPushButton* ButtonOf(int id) const;
    QPushButton* DefaultButton() const { return default_; }
    UINT Type() const { return type_; }
    // The captions of the buttons, left to right.
    std::vector<std::string> ButtonCaptions() const;
    // What a box of that style answers when nobody is left to ask (the
    // session ends): Cancel where there is one, else No, Abort or OK, so
    // nothing is done that the person did not agree to.
    static int SafeAnswerOf(UINT type);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void AddButton(int id, const char* caption);
    void Finish(int id);

    std::vector<std::pair<int, QPushButton*>> buttons_;
    QPushButton* default_ = nullptr;
    int escapeAnswer_ = 0; // what Esc and the close box give; 0 when they give nothing
    int answer_ = 0;
    UINT type_ = 0;
};
