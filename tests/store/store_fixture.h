// SPDX-License-Identifier: GPL-3.0-or-later
// The record store's tests: a fresh windows folder with both data files in it,
// and a small dialog holding the two lists, standing in for the main window.
#pragma once

#include "app/app_state.h"
#include "store/records.h"
#include "tests/support/windows_folder.h"

#include <string>
#include <utility>
#include <vector>

class StoreTest : public WindowsFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string CompanyPath() const { return PathOf("company.db"); }
    std::string OrderPath() const { return PathOf("order.db"); }

    static CompanyRecord Company(const std::string& name, std::int16_t id);
    static OrderRecord Order(const std::string& description, std::int16_t companyId, const std::string& status = "");
    static std::string BytesOf(const CompanyRecord& company);
    static std::string BytesOf(const OrderRecord& order);
    void WriteCompanies(const std::vector<CompanyRecord>& companies);
    void WriteOrders(const std::vector<OrderRecord>& orders);

    // The items of a list of the stand-in main window: text and item data.
    static std::vector<std::pair<std::string, long>> ListItems(int list);
    // The texts of the message boxes shown so far.
    static std::vector<std::string> MessageTexts();
    // The rewrites' and restores' temporary files ("company.db~…",
    // "order.db~…", and earlier versions' "~VANTMPC…"), the copies'
    // ("….bak~…") and records of changes ("….unfinished") left in the folder
    // (or a folder inside it).
    std::vector<std::string> TemporaryFiles(const std::string& inside = "") const;
};
