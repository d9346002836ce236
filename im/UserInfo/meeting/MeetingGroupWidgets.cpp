#include "MeetingGroupWidgets.h"

#include "common/Editors.h"
#include "common/Text.h"
#include "common/UserInfoGlobal.h"

#include <QStackedWidget>

namespace MeetingGroupWidgets {

namespace {
constexpr int MaxSearchLength = 40;
constexpr int DisplayNameWidth = 130;
} // namespace

QLabel *createLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QFrame *createLine(const QString &styleSheet, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(styleSheet);
    return line;
}

VyrTextLineEdit *createNameEdit(int maximumWidth, int height, QWidget *parent)
{
    auto *edit = new VyrTextLineEdit(parent);
    edit->setObjectName(QStringLiteral("nameEdit"));
    edit->setMaximumWidth(maximumWidth);
    edit->setFixedHeight(height);
    limitLength(edit, MaxClusterNameLength);
    return edit;
}

VyrSearchLineEdit *createSearchEdit(const QString &placeholder, QWidget *parent)
{
    auto *edit = new VyrSearchLineEdit(parent);
    edit->setObjectName(QStringLiteral("searchEdit"));
    edit->setFixedHeight(22);
    edit->setPlaceholderText(placeholder);
    edit->setPlaceholderIcon(QStringLiteral(":/common/images/common/meeting_search.svg"), {16, 16});
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    limitLength(edit, MaxSearchLength);
    return edit;
}

QStackedWidget *createMemberPages(QWidget *list, const QString &noResultsText, QWidget *parent)
{
    auto *pages = new QStackedWidget(parent);
    pages->insertWidget(ListPage, list);
    pages->insertWidget(NoResultsPage, createLabel(noResultsText, "emptyLabel", pages));
    return pages;
}

void onRowsChanged(QAbstractItemModel *model, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(model, &QAbstractItemModel::modelReset, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, changed);
}

void showName(QLineEdit *edit, const VyrEngine::ClusterInfo &group, bool owner, const QString &ownerPlaceholder)
{
    QString name = group.name();
    if (name.isEmpty()) {
        edit->setPlaceholderText(owner ? ownerPlaceholder : QString());
        if (!owner) {
            edit->ensurePolished(); // The style sheet's font arrives only then.
            name = contactsEngine()->getClusterDisplayName(group.id(), edit->fontMetrics(), DisplayNameWidth);
        }
    }
    if (!owner || !edit->isModified())
        edit->setText(cutToLength(name, edit->maxLength()));
    edit->setToolTip(literalToolTip(name));
    edit->setReadOnly(!owner);
}

void showNotice(VyrBriefLabel *label, const VyrEngine::ClusterInfo &group, bool owner, const QString &placeholder)
{
    label->setPlaceholderText(placeholder);
    label->setReadOnly(!owner);
    label->setText(group.notice());
}

void clearNameAndNotice(QLineEdit *edit, VyrBriefLabel *label)
{
    edit->setText({}); // Unlike clear(), this is no edit.
    edit->setPlaceholderText({});
    edit->setToolTip({});
    edit->setReadOnly(true);
    label->clear();
    label->setPlaceholderText({});
    label->setReadOnly(true);
}

} // namespace MeetingGroupWidgets
