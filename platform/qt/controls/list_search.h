// SPDX-License-Identifier: GPL-3.0-or-later
// Looking an entry up in a list box or the list of a combo box, as LB_FIND...
// and CB_FIND... do: without regard to case, from the entry after `start` to
// the end and round again from the top. Internal to platform/.
#pragma once

#include <QString>

#include <functional>

enum class ListMatch { Prefix, Whole };

// The index found, or -1. start -1 searches from the top.
int FindListEntry(int count, const std::function<QString(int)>& textAt, int start, const QString& text,
                  ListMatch match);
// Where a sorted list puts a new entry: after every entry that does not sort
// after it by the collation (list_collation.h).
int SortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text);
