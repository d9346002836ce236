// The kit's scrolling widgets.
#pragma once

#include <QListView>
#include <QScrollArea>

// Scrolls vertically, with a thin bar that lies over the content and so takes none of its width.
class VyrScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    VyrScrollArea(QWidget *parent, bool barOnlyUnderMouse);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    void updateBar();

    QScrollBar *m_bar;
    bool m_barOnlyUnderMouse;
};

class VyrListView : public QListView
{
    Q_OBJECT

public:
    explicit VyrListView(QWidget *parent = nullptr);

    void setScrollEnable(bool enable); // When off, the wheel scrolls whatever holds the list.

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_scrolls = true;
};

// Shows plain-text tool tips for areas of rows. Install it as event filter on a view's viewport.
class AbstractItemViewTooltiper : public QObject
{
    Q_OBJECT

public:
    explicit AbstractItemViewTooltiper(QObject *parent)
        : QObject(parent)
    {
    }

    void addTooltip(const QModelIndex &index, const QPair<QRect, QString> &tip) { m_tips.insert(index, tip); }
    void resetTooltip(const QModelIndex &index) { m_tips.remove(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QModelIndex, QPair<QRect, QString>> m_tips; // Painting a row renews its entry, so plain indexes do.
};
