// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on two companies with an order each, a known time of day,
// and what the backups and the message boxes left behind.
#pragma once

#include "platform/seams.h"
#include "store/backups.h"
#include "tests/app/main_window_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class TwoCompaniesWithBackupsTest : public MainWindowTest {
protected:
    void StartWithTwoCompanies() {
        SetNow(LocalTime{{2026, 3, 7}, 14, 22, 5});
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped"), MakeOrder(2, "Gloves", "Arrived")});
        Start();
    }

    // The backup sets' folder names, sorted.
    std::vector<std::string> SetFolders() const {
        std::vector<std::string> names;
        if (FileExists(BackupsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string LastMessage() {
        return RecordedMessageBoxes().empty() ? std::string() : RecordedMessageBoxes().back().text;
    }
};
