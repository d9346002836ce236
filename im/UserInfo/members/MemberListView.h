// The views that list a group's members: their set-up, their height, and the member of their current row.
#pragma once

#include <VyrCommonEngine.h>
#include <VyrWidgets.h>

// Rows have one size, so that a reload measures none of them. The filter watches the viewport.
VyrListView *createMemberList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, QObject *viewportFilter,
                              QWidget *parent);

// The same without border and scroll bars, for a list that is as tall as its rows and scrolls with its page.
VyrListView *createUnrolledMemberList(QAbstractItemModel *model, QAbstractItemDelegate *delegate,
                                      QObject *viewportFilter, QWidget *parent);

constexpr int MemberListPadding = 8;

int memberListHeight(int rows, int padding = MemberListPadding);        // Of 32 px rows. An empty list gets no padding.
void setMemberListSize(QAbstractItemView *list, int width, int height); // Fixes the list and its viewport.

VyrEngine::ClusterMemberInfoPtr currentMember(const QAbstractItemView *list); // Null without a list or a current row.

// The alias editor of the current row. Both accept a null list.
void openAliasEditor(QAbstractItemView *list);
void closeAliasEditor(QAbstractItemView *list);
