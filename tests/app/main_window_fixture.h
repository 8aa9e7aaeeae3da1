// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, started as WinMain starts it, over data files that a
// test lays down first. The helpers drive it as the program's own code and the
// user do: commands, list picks, field texts.
#pragma once

#include "platform/windows.h"
#include "store/records.h"
#include "tests/support/windows_folder.h"

#include <initializer_list>
#include <string>
#include <vector>

CompanyRecord MakeCompany(const char* name, std::int16_t id, const char* contact = "");
OrderRecord MakeOrder(std::int16_t companyId, const char* description, const char* status = "");

class MainWindowTest : public WindowsFolderTest {
public:
    void SetUp() override;
    void TearDown() override;

    // Writes the data files (before Start).
    void WriteCompanies(const std::vector<CompanyRecord>& companies);
    void WriteOrders(const std::vector<OrderRecord>& orders);
    void WriteSettings(const std::string& text);
    // Starts the program and runs the first filling of the window.
    void Start();
    // Then one message through the loop, which gives the main window's keys
    // to TranslateAccelerator, as a person finds them.
    void StartWithKeys();

    HWND Main() const;
    HWND Item(int id) const;
    void Command(int id);
    void Notify(int id, UINT code);
    // Picks the company list's item with that name, as a click does.
    void PickCompany(const char* name);
    // Picks the order list's item at that index.
    void PickOrder(int index);
    void SetText(int id, const char* text);
    std::string Text(int id) const;
    bool Enabled(int id) const;
    bool Visible(int id) const;
    int Selected(int listId) const;
    int Count(int listId) const;
    std::string ItemText(int listId, int index) const;
    std::vector<std::string> Items(int listId) const;
    // Picks entry `index` of a combo box as the user does from its list.
    void ChooseInCombo(int id, int index);

    std::string CompanyFile() const { return ReadWholeFile(PathOf("company.db")); }
    std::string OrderFile() const { return ReadWholeFile(PathOf("order.db")); }
    CompanyRecord StoredCompany(int position) const;
    OrderRecord StoredOrder(int position) const;
};
