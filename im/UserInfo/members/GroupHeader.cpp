/*
 * Builds a list header such as "Teachers (3/10)", or "Teachers (3)" without a limit, and hides the
 * header while its list is empty.
 */
#include "GroupHeader.h"

#include <QLabel>

QString groupHeaderText(const QString &title, qint64 count, std::optional<int> limit)
{
    if (limit) {
        // One arg() call fills all places in a single pass, so a "%2" inside the title stays as it
        // is.
        return QStringLiteral("<font color=#000000>%1</font> <font color=#999999>(%2/%3)</font>")
            .arg(title, QString::number(count), QString::number(*limit));
    }
    return QStringLiteral("<font color=#000000>%1</font> <font color=#999999>(%2)</font>")
        .arg(title, QString::number(count));
}

void updateGroupHeader(QLabel *header, const QString &title, int rows, std::optional<int> limit)
{
    header->setText(groupHeaderText(title, rows, limit));
    header->setVisible(rows > 0);
}
