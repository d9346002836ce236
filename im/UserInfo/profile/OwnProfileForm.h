// What the two own cards share: showing the signed-in user's record, checking and sending edits, and the avatar flow.
#pragma once

#include <MakeAvatar.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

class PersonInfoBaseWidget;
class QGridLayout;

// Works on the widgets that a card has laid out, and is the card's child. Whatever may warn keeps the card open
// meanwhile, and the card may be gone when it returns.
class OwnProfileForm : public QObject
{
public:
    struct ReadOnlyPage
    {
        QLabel *gender;
        QLabel *birthday;
        QLabel *age;
        QLabel *location;
        VyrPlainTextEdit *sign;
    };
    struct EditPage
    {
        QCustomComboBox *gender;
        VyrDateEdit *birthday;
        QLabel *age;
        VyrLocationSelector *location;
        VyrPlainTextEdit *sign;
    };
    struct Texts
    {
        QString notSet;
        QString nicknameEmpty;
        QString nicknameTooLong; // With the least and the greatest length.
        QString signTooLong;     // With the greatest length.
        QString avatarTitle;
        QString avatarSet;
    };

    // The widgets, as far as they are alike on both cards.
    static VyrTextLineEdit *createNicknameEdit(QWidget *card);
    static QCustomComboBox *createGenderCombo(QWidget *card, const QString &male, const QString &female);
    static VyrDateEdit *createBirthdayEdit(QWidget *card);
    static VyrLocationSelector *createLocationSelector(QWidget *card);
    static VyrPlainTextEdit *createSignView(QWidget *card, int height);
    static VyrPlainTextEdit *createSignEdit(QWidget *card, int height);
    static void addRows(QGridLayout *grid, const QWidgetList &captions, const QWidgetList &values);

    OwnProfileForm(PersonInfoBaseWidget *card, VyrTextLineEdit *nickname, QLabel *mobile, const ReadOnlyPage &readOnly,
                   const EditPage &edit, Texts texts);

    void showStoredProfile();
    void showAge(QDate birthday);

    // Whether there is a new nickname to send. Warns about one that is refused.
    [[nodiscard]] bool checkNickname();
    QString editedNickname() const;
    void sendNickname(VyrEngine::WebProxyEngine *engine);

    // Whether the edit page may be left. Warns when it may not.
    [[nodiscard]] bool checkInfo();
    bool isInfoChanged() const;
    void sendInfo(VyrEngine::WebProxyEngine *engine) const;

    // Only a name that the service accepted counts as saved: after a failure the same name is sent again.
    void handleSaveResult(int networkError, int errorNo);

    QPixmap chooseAvatar(MakeAvatarWidget::AvatarType type); // Null when there is nothing to upload.
    void handleAvatarResult(const QString &avatarUrl, int networkError, int errorNo);

private:
    struct Info
    {
        QString sign;
        uchar gender = 0;
        QString birthday;
        QString location;
    };

    static Info storedInfo();
    Info infoInEditors() const;
    Info editedInfo() const;
    void showNickname();
    QString storedNickname() const; // As the editor shows it.
    bool warnOnCard(const QString &text);
    void refuse(QWidget *editor, const QString &text);

    PersonInfoBaseWidget *const m_card;
    VyrTextLineEdit *const m_nickname;
    QLabel *const m_mobile;
    const ReadOnlyPage m_readOnly;
    const EditPage m_edit;
    const Texts m_texts;

    // An editor cuts, folds or drops what it cannot hold, so an edit is told from what the editors were left with and
    // not from the record.
    QString m_untouchedNickname;
    Info m_untouchedInfo;
    bool m_nicknameCheckDue = false;
    bool m_refusing = false;
};
