#pragma once

#include "BasePopupControl.h"

class QPropertyAnimation;

// Slides a panel in beside a chat, and out again on a press outside, unless the panel has a dialog open.
class USERINFO_EXPORT ClusterInfoDrawerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_width READ getWidth WRITE setWidth)

public:
    enum DrawerDirection {
        Overlay = 0, // Lies over the content and grows leftwards.
        Expand = 1,  // Widens the target widget by its own width.
    };

    explicit ClusterInfoDrawerWidget(BasePopupControl *control, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void drawer(const QRect &globalRect, DrawerDirection direction);
    bool indrawn(bool force); // True when an open dialog of the panel refused the close.
    void forceClose();
    bool isRuning() const;
    DrawerDirection direction() const { return m_direction; }

    void chatWith(const VyrEngine::ClusterID &id, bool hostDriven);
    void setTargetWidget(QWidget *widget);

    int getWidth() const { return m_width; }
    void setWidth(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slide(int from, int to);
    bool panelHasPop() const;
    bool isOutside(const QEvent *mouseEvent) const;

    BasePopupControl *m_control;
    int m_width = 0;
    QPropertyAnimation *m_animation = nullptr;
    QTimer *m_reopenGuard;
    DrawerDirection m_direction = Expand;
    QPointer<QWidget> m_targetWidget;
};
