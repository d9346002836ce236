// The headers above the member lists: a title and, in grey, the count and the school's limit.
#pragma once

#include <QString>

#include <optional>

class QLabel;

QString groupHeaderText(const QString &title, qint64 count, std::optional<int> limit = std::nullopt); // Rich text.

// Writes the header, and shows it only above a list with rows.
void updateGroupHeader(QLabel *header, const QString &title, int rows, std::optional<int> limit = std::nullopt);
