#pragma once

#include "common/UserInfoGlobal.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The content of the "Friend Request" dialog: who is asked, and a greeting to send along.
class USERINFO_EXPORT AddFriendWidget : public QWidget
{
    Q_OBJECT

public:
    // Runs the dialog, and answers QDialog::Accepted when the request was sent. The parent may die meanwhile.
    static int showAddFriendWidget(quint64 userId, QWidget *parent);

signals:
    void acceptSignal();

private slots:
    void updateUserInfo();
    void addFriendRequest();

private:
    AddFriendWidget(quint64 userId, QWidget *parent);

    void setupLabels();
    void setupGreeting();

    const quint64 m_userId;
    VyrEngine::UserInfoPtr m_userInfo;
    QLabel *const m_avatarLabel;
    QLabel *const m_nameLabel;
    QLabel *const m_telephoneLabel;
    QLineEdit *const m_msgEdit;
    QPushButton *const m_okBtn;
};
