// The widgets that the meeting drawer and the meeting page both have, and how they show a group.
#pragma once

#include <VyrCommonEngine.h>
#include <VyrWidgets.h>

#include <functional>

class QStackedWidget;

namespace MeetingGroupWidgets {

constexpr QPoint CardOffset(0, 19); // From a row's top-left corner to where its member's card opens.

enum MemberPage { ListPage = 0, NoResultsPage = 1 };

QLabel *createLabel(const QString &text, const char *objectName, QWidget *parent);
QFrame *createLine(const QString &styleSheet, QWidget *parent);
VyrTextLineEdit *createNameEdit(int maximumWidth, int height, QWidget *parent);
VyrSearchLineEdit *createSearchEdit(const QString &placeholder, QWidget *parent);
QStackedWidget *createMemberPages(QWidget *list, const QString &noResultsText, QWidget *parent);

// Calls changed() whenever the rows of the model change: on a reload, and when an edited row comes into the search or
// drops out of it, which needs no reload.
void onRowsChanged(QAbstractItemModel *model, QObject *context, const std::function<void()> &changed);

// A name that the owner is just typing stays.
void showName(QLineEdit *edit, const VyrEngine::ClusterInfo &group, bool owner, const QString &ownerPlaceholder);
void showNotice(VyrBriefLabel *label, const VyrEngine::ClusterInfo &group, bool owner, const QString &placeholder);
// For the turn to another group, whose record may not have come yet. Drops a half-typed name as well.
void clearNameAndNotice(QLineEdit *edit, VyrBriefLabel *label);

} // namespace MeetingGroupWidgets
