#pragma once

#include <QWidget>

// A popup that shows, in four pictures, where outsiders find the entrance of a class that shares it. It deletes itself
// when it closes.
class InviteTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InviteTipWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *createItem(const QString &caption, const char *chinesePicture, const char *englishPicture);
};
