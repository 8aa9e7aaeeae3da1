// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_box_model.h"

#include "platform/qt/controls/text_encoding.h"

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // Until the next refresh the view may ask of rows the entries no longer have.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= entries_.Count()) {
        return QVariant();
    }
    const std::string_view text = entries_.Text(index.row());
    return FromWindows1252(text.data(), text.size());
}

void ListBoxModel::Refresh() {
    beginResetModel();
    shown_ = entries_.Count();
    stale_ = false;
    endResetModel();
}
