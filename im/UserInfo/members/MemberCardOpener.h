#pragma once

#include <QAbstractItemView>
#include <QPointer>

class BasePopupControl;
class QTimer;

// Opens a member's floating card beside the row that was clicked. The lists of a panel share one opener, whose short
// delay makes one card of a double click.
class MemberCardOpener : public QObject
{
    Q_OBJECT

public:
    // The offset leads from a row's top-left corner to the point that the card lies left of. With a control, each card
    // counts as one of its dialogs for as long as it exists.
    MemberCardOpener(QPoint offset, BasePopupControl *control, QObject *parent);

    // Ignored while an earlier click on the same group waits. The card is that of the list's current row when the
    // delay ends.
    void rowClicked(QAbstractItemView *list, quint64 fromClusterId);

private:
    void openCard();

    const QPoint m_offset;
    BasePopupControl *const m_control;
    QTimer *const m_clickTimer;
    QPointer<QAbstractItemView> m_list;
    quint64 m_fromClusterId = 0;
};
