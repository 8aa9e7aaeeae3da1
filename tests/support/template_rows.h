// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a dialog template against the rows of its description: the
// controls that take part in the dialog (every ID but -1) in template order
// with their kinds, texts, style bits and places, and the static texts and
// frames (ID -1) by their texts.
#pragma once

#include "platform/resource_format.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TemplateRow {
    int id;
    ControlClass kind;
    std::string text;
    DWORD styleBits;  // style bits the control must have (beside WS_CHILD)
    int x, y, cx, cy; // -1: not given
};

inline void ExpectTemplateRows(const DialogTemplate& dialog, const std::vector<TemplateRow>& rows) {
    std::vector<const ControlTemplate*> numbered;
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        if (dialog.controls[i].id != -1)
            numbered.push_back(&dialog.controls[i]);
    }
    std::size_t next = 0;
    for (const TemplateRow& row : rows) {
        const ControlTemplate* control = nullptr;
        if (row.id != -1) {
            ASSERT_LT(next, numbered.size()) << dialog.name << ": control " << row.id;
            control = numbered[next++];
            EXPECT_EQ(control->id, row.id) << dialog.name << ": template order";
        } else {
            for (std::size_t i = 0; i < dialog.controlCount; ++i) {
                if (dialog.controls[i].id == -1 && row.text == dialog.controls[i].text &&
                    (row.x < 0 || dialog.controls[i].x == row.x) && (row.y < 0 || dialog.controls[i].y == row.y))
                    control = &dialog.controls[i];
            }
            ASSERT_NE(control, nullptr) << dialog.name << ": static \"" << row.text << "\" at " << row.x << ","
                                        << row.y;
        }
        const std::string what = std::string(dialog.name) + " " + std::to_string(row.id) + " \"" + row.text + "\"";
        EXPECT_EQ(control->kind, row.kind) << what;
        EXPECT_EQ(std::string(control->text), row.text) << what;
        EXPECT_EQ(control->style & row.styleBits, row.styleBits) << what;
        if (row.kind == ControlClass::Button || row.kind == ControlClass::Static) {
            EXPECT_EQ(control->style & 0x0F, row.styleBits & 0x0F) << what << ": its kind of button or static";
        }
        if (row.x >= 0) {
            EXPECT_EQ(control->x, row.x) << what;
            EXPECT_EQ(control->y, row.y) << what;
        }
        if (row.cx >= 0) {
            EXPECT_EQ(control->cx, row.cx) << what;
            EXPECT_EQ(control->cy, row.cy) << what;
        }
    }
    EXPECT_EQ(next, numbered.size()) << dialog.name << ": no other numbered controls";
}
