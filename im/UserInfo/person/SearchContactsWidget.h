#pragma once

#include "common/UserInfoGlobal.h"

#include <QWidget>

class PersonInfoWidget;
class QBoxLayout;
class QJsonObject;
class QPushButton;
class QStackedWidget;
class UserInfoWidget;
class VyrCompleteLineEdit;
class VyrSearchLineEdit;

namespace VyrEngine {
class WebProxyEngine;
}

// The "Add Friend" page: finds a user by phone number or invitation key, and shows the card in place.
class USERINFO_EXPORT SearchContactsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchContactsWidget(QWidget *parent = nullptr);

    // Starts over with that number and searches it, or, without one, waits for the user to type.
    void reset(const QString &telephone);

private slots:
    void onTextChanged();
    void onSearch();
    void onSearchResponse(uint respCode, quint64 id, quint64 privacyFlags);
    void onGetUserInfoBySecretKey(const QJsonObject &jsonDataObject, int networkError, int errorNo,
                                  const QString &errorString);

private:
    enum Page { BlankPage, NotFoundPage, OwnPage, PersonPage };

    void initUi();
    QWidget *createTitleWidget();
    QBoxLayout *createSearchLayout();
    void setupZoneEdit();
    void setupPhoneEdit();
    QWidget *createFoundNothingWidget();
    QWidget *createBlankWidget();
    QWidget *createInvitationCard(const char *iconName, const QString &title, const QString &description, int tab);
    void ensureResultPages();
    void showNotFound();
    void searchBySecretKey(const QString &key);
    void searchAccount(const QString &account);

    VyrCompleteLineEdit *m_zoneEdit = nullptr;
    VyrSearchLineEdit *m_phoneEdit = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QStackedWidget *m_pages = nullptr;
    UserInfoWidget *m_ownCard = nullptr;
    PersonInfoWidget *m_personCard = nullptr;
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;

    // A key is looked up on the service, and the user may search or type on meanwhile. The answer finds its user only
    // while it answers the latest question.
    int m_keyLookUps = 0;
    bool m_keyLookUpIsLatest = false;
    // The engine's answers name no question, so one that comes after the user has typed on belongs to an earlier
    // number, and must not draw its user under the new one.
    bool m_typedSinceSearch = false;
};
