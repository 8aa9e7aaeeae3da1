// SPDX-License-Identifier: GPL-3.0-or-later
// Realistic company and order files for the benchmarks: names, addresses,
// telephone numbers, dates and costs as a user would type them.
#pragma once

#include "store/records.h"

#include <cstdint>
#include <string>
#include <vector>

CompanyRecord GeneratedCompany(std::int32_t index);
// An order of `companyId`, the `index`-th of the file.
OrderRecord GeneratedOrder(std::int32_t index, std::int16_t companyId);

// Writes `count` companies with identifiers 1 to count.
bool WriteCompanyFile(const std::string& path, std::int32_t count);
// Writes the orders of `companies` companies (identifiers 1 and up), in an order
// of creation that scatters each company's orders through the file. The
// company `id` of `fixedCounts` gets exactly that many orders; the others
// share the rest of `total`.
struct FixedOrderCount {
    std::int16_t companyId;
    std::int32_t orders;
};
bool WriteOrderFile(const std::string& path, std::int32_t total, std::int16_t companies,
                    const std::vector<FixedOrderCount>& fixedCounts);
