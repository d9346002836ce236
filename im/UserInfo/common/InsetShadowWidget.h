#pragma once

#include <QWidget>

// The frame of an embedded card: a shadow in the margins of whatever layout it is given.
class InsetShadowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InsetShadowWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
