// SPDX-License-Identifier: GPL-3.0-or-later
// The model a list box's view shows: its own entries, with the view told of
// changes in one reset when it next needs to know, so that a refill of many
// entries costs one view update. Internal to platform/.
#pragma once

#include "platform/qt/controls/list_entries.h"

#include <QAbstractListModel>

class ListBoxModel : public QAbstractListModel {
public:
    ListBoxModel(const ListEntries& entries, QObject* parent) : QAbstractListModel(parent), entries_(entries) {}

    // The rows the view knows of; the entries may have changed since.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shown_; }
    QVariant data(const QModelIndex& index, int role) const override;

    // The entries changed behind the view's back.
    void MarkStale() { stale_ = true; }
    bool Stale() const { return stale_; }
    // Tells the view of every change since the last time, in one reset.
    void Refresh();

private:
    const ListEntries& entries_;
    int shown_ = 0;
    bool stale_ = false;
};
