// SPDX-License-Identifier: GPL-3.0-or-later
// A windows folder holding a company file and an order file for the reports.
#pragma once

#include "store/records.h"
#include "tests/support/windows_folder.h"

#include <string>
#include <vector>

class ReportFilesTest : public WindowsFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the records as the data files the settings name by default.
    void WriteCompanies(const std::vector<CompanyRecord>& companies);
    void WriteOrders(const std::vector<OrderRecord>& orders);
    std::string CompanyPath() const { return PathOf("company.db"); }
    std::string OrderPath() const { return PathOf("order.db"); }
};
