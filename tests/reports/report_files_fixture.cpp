// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reports/report_files_fixture.h"

#include "app/app_state.h"
#include "platform/seams.h"

#include <cstdio>

// Gives each test a fresh application state whose company and order paths lie in the base
// fixture's folder, with today fixed at March 31, 1995. The writers store records as raw struct
// bytes, back to back. The base SetUp runs first and its TearDown last.
void ReportFilesTest::SetUp() {
    WindowsFolderTest::SetUp();
    ResetApplicationState();
    Store.CompanyFilePath = CompanyPath();
    Store.OrderFilePath = OrderPath();
    SetToday({1995, 3, 31});
}

void ReportFilesTest::TearDown() {
    ResetApplicationState();
    WindowsFolderTest::TearDown();
}

void ReportFilesTest::WriteCompanies(const std::vector<CompanyRecord>& companies) {
    WriteWholeFile(CompanyPath(), std::string(reinterpret_cast<const char*>(companies.data()),
                                              companies.size() * sizeof(CompanyRecord)));
}

void ReportFilesTest::WriteOrders(const std::vector<OrderRecord>& orders) {
    WriteWholeFile(OrderPath(),
                   std::string(reinterpret_cast<const char*>(orders.data()), orders.size() * sizeof(OrderRecord)));
}
