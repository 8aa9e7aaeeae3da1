// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup_names.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

// On false, `value` may already be changed. Overflow is not checked, so the caller must keep
// `count` small.
bool Digits(const std::string& text, std::size_t from, std::size_t count, int& value) {
    if (from + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Compared from the year down, with the sequence last and as a number, so set 10 of a second comes
// after set 2, where plain text would put "-10" first.
auto Key(const BackupSetName& name) {
    const LocalTime& t = name.made;
    return std::make_tuple(t.date.year, t.date.month, t.date.day, t.hour, t.minute, t.second, name.sequence);
}

} // namespace

std::string BackupSetNameText(const BackupSetName& name) {
    const LocalTime& t = name.made;
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.date.year, t.date.month, t.date.day, t.hour,
                  t.minute, t.second);
    std::string result = text;
    // The first set of a second carries no suffix, which is why parsing refuses "-1".
    if (name.sequence > 1)
        result += "-" + std::to_string(name.sequence);
    return result;
}

// On false, `name` may be partly filled and must not be used.
bool ParseBackupSetName(const std::string& text, BackupSetName& name) {
    LocalTime& t = name.made;
    // The length is tested first because text[8] is read straight after it.
    if (text.size() < 15 || text[8] != '-' || !Digits(text, 0, 4, t.date.year) || !Digits(text, 4, 2, t.date.month) ||
        !Digits(text, 6, 2, t.date.day) || !Digits(text, 9, 2, t.hour) || !Digits(text, 11, 2, t.minute) ||
        !Digits(text, 13, 2, t.second))
        return false;
    name.sequence = 1;
    if (text.size() > 15) {
        // At most 21 characters leaves five digits after the second dash, so the number stays
        // within 99999.
        if (text[15] != '-' || text.size() > 21 || !Digits(text, 16, text.size() - 16, name.sequence) ||
            name.sequence < 2)
            return false;
    }
    // Writing the name back must give the same text, which refuses a padded suffix such as "-02".
    return t.date.month >= 1 && t.date.month <= 12 && t.date.day >= 1 && t.date.day <= 31 && t.hour <= 23 &&
           t.minute <= 59 && t.second <= 59 && BackupSetNameText(name) == text;
}

bool MadeBefore(const BackupSetName& a, const BackupSetName& b) {
    return Key(a) < Key(b);
}

BackupSetName NewBackupSetName(const LocalTime& now, const std::vector<std::string>& taken) {
    BackupSetName name{now, 1};
    // Takes the first free number: with the plain name and "-3" taken, the result is "-2".
    while (std::find(taken.begin(), taken.end(), BackupSetNameText(name)) != taken.end())
        ++name.sequence;
    return name;
}

// The sequence is not shown, so two sets of the same second read alike.
std::string BackupTimeText(const LocalTime& made) {
    char text[64];
    // MM/DD/YY, as every date of the program reads.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d", made.date.month, made.date.day,
                  made.date.year % 100, made.hour, made.minute, made.second);
    return text;
}
