#pragma once

#include "BasePopupControl.h"

// Shows a panel as a floating popup with a shadow. It closes, and deletes itself, on a click outside, on focus loss and
// with the application's deactivation, but never while the panel has a dialog open.
class USERINFO_EXPORT ClusterInfoPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ClusterInfoPopupWidget(BasePopupControl *control, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

public slots:
    void closeWidget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BasePopupControl *m_control;
};
