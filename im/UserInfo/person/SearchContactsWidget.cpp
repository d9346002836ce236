/*
 * Finds a person by telephone number, or by the secret key of a QR code or link, and shows the
 * result on one of several stacked pages. A key first goes to the web service, which answers
 * onGetUserInfoBySecretKey() with a telephone number. Both ways then meet in searchAccount(),
 * whose answer arrives in onSearchResponse(). Since answers come late, m_typedSinceSearch drops a
 * search result once the text has changed, and m_keyLookUps with m_keyLookUpIsLatest drops the
 * answer to a key that something newer has overtaken.
 */
#include "SearchContactsWidget.h"

#include "CardParts.h"
#include "PersonInfoWidget.h"
#include "common/Dialogs.h"
#include "common/Editors.h"
#include "common/Look.h"
#include "common/Text.h"
#include "profile/UserInfoWidget.h"
#include "profile/UserQRCodeTabWidget.h"

#include <VyrCommon.h>
#include <WebProxyEngine.h>

#include <QDebug>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

using namespace VyrEngine;

namespace {

constexpr int HomeNumberLength = 11;
constexpr uint UserFound = 0;
constexpr int ErrorKeyExpired = 10003;
constexpr int SearchRowHeight = 32;

bool isSearchable(const QString &zone, const QString &number)
{
    if (zone.isEmpty() || zone == QLatin1String("+") || number.isEmpty())
        return false;
    // The home zone needs exactly 11 digits, so 10 leave the button off; in another zone one digit
    // is enough.
    return !isHomeZone(zone) || number.size() == HomeNumberLength;
}

QLabel *centredLabel(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SearchContactsWidget::SearchContactsWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/SearchContactsWidget.qss")));
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("searchContactsWidget"));
    initUi();

    m_webProxyEngine = WebProxyEngine::createInstance(this);
    connect(m_webProxyEngine, &WebProxyEngine::getUserInfoBySecretKeyFinished, this,
            &SearchContactsWidget::onGetUserInfoBySecretKey);
    connect(contactsEngine(), &ContactsEngine::responseSearchUser, this, &SearchContactsWidget::onSearchResponse);
    connect(ImSignalObject::instance(), &ImSignalObject::menuSearchUserBySecretKey, this,
            &SearchContactsWidget::searchBySecretKey);
}

void SearchContactsWidget::reset(const QString &telephone)
{
    // Fires onTextChanged() only if the text differs, so for a repeated number the next line has
    // to bring back the blank page.
    m_phoneEdit->setText(telephone);
    m_pages->setCurrentIndex(BlankPage);

    // Later, when the host has brought the page to the front.
    const auto start = [this, hasNumber = !telephone.isEmpty()] {
        if (hasNumber)
            onSearch();
        else
            m_phoneEdit->setFocus();
    };
    // With this widget as the context, the call is dropped if the widget is gone by then.
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void SearchContactsWidget::onTextChanged()
{
    m_keyLookUpIsLatest = false;
    // A search may still be under way, and its answer would belong to the old text.
    m_typedSinceSearch = true;
    m_pages->setCurrentIndex(BlankPage);
    m_searchBtn->setEnabled(isSearchable(m_zoneEdit->text(), m_phoneEdit->text()));
}

void SearchContactsWidget::onSearch()
{
    if (m_phoneEdit->text().isEmpty())
        return;
    // The answer to a key that arrives after this must not replace the result for the typed
    // number.
    m_keyLookUpIsLatest = false;
    searchAccount(loginAccount(m_zoneEdit->text(), m_phoneEdit->text()));
}

void SearchContactsWidget::searchAccount(const QString &account)
{
    // Cleared for each search, typed or by key, so that its answer is let through.
    m_typedSinceSearch = false;
    contactsEngine()->requestSearchUser(ContactsEngine::SearchByTelephone, account);
    qInfo().noquote().nospace() << "search user: " << int(ContactsEngine::SearchByTelephone) << ' ' << account;
}

void SearchContactsWidget::onSearchResponse(uint respCode, quint64 id, quint64 privacyFlags)
{
    qInfo().nospace() << "on search user response: " << respCode << ' ' << id;
    if (m_typedSinceSearch)
        return;
    // The answer may overtake the queued call from initUi(), and the cards are needed below.
    ensureResultPages();

    const bool found = respCode == UserFound;
    // Tested before the privacy flag, so the signed-in user is found even when kept out of
    // searches.
    if (found && id == ownUid()) {
        m_ownCard->updatePersonDetails();
        m_pages->setCurrentIndex(OwnPage);
    } else if (found && !(privacyFlags & ContactsEngine::PrivacySearch)) {
        m_personCard->setPersonId(id);
        m_personCard->updatePersonDetails();
        m_pages->setCurrentIndex(PersonPage);
    } else {
        // A failed search and a person who keeps out of searches look the same here.
        showNotFound();
    }
}

void SearchContactsWidget::showNotFound()
{
    m_pages->setCurrentIndex(NotFoundPage);
}

void SearchContactsWidget::searchBySecretKey(const QString &key)
{
    if (key.isEmpty())
        return;
    m_phoneEdit->clearFocus();
    // Two keys in a row make this 2. The first answer brings it to 1 and is passed over; the
    // second brings it to 0 and starts the search.
    ++m_keyLookUps;
    m_keyLookUpIsLatest = true;
    m_webProxyEngine->requestGetUserInfoBySecretKey(key);
}

// Every answer counts down, failed ones too, or the counter would never come back to 0 for a later
// key. A failure is reported even when it has been overtaken, but only the latest key's telephone
// number starts a search.
void SearchContactsWidget::onGetUserInfoBySecretKey(const QJsonObject &jsonDataObject, int networkError, int errorNo,
                                                    const QString & /*errorString*/)
{
    // The service answers in the order of the questions, so only the last answer can be the latest question's.
    const bool latest = --m_keyLookUps == 0 && m_keyLookUpIsLatest;
    if (!succeeded(networkError, errorNo)) {
        warn(this, this,
             errorNo == ErrorKeyExpired ? tr("QR Code or Zen link has expired")
                                        : WebProxyError::convertGeneralError(networkError, errorNo));
        return;
    }
    const QString telephone = jsonDataObject.value(QLatin1String("telephone")).toString();
    // The number from the service is used as it is, without the zone from the edit.
    if (latest && !telephone.isEmpty())
        searchAccount(telephone);
}

void SearchContactsWidget::initUi()
{
    // Made before the edits are connected, because onTextChanged() switches the pages.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    m_pages->setContentsMargins(20, 0, 20, 0);
    m_pages->insertWidget(BlankPage, createBlankWidget());
    m_pages->insertWidget(NotFoundPage, createFoundNothingWidget());
    setLayout(vbox({createTitleWidget(), 16, createSearchLayout(), 20, m_pages}));

    // The two cards are the costly part, and the host need not wait for them.
    QMetaObject::invokeMethod(this, &SearchContactsWidget::ensureResultPages, Qt::QueuedConnection);
}

void SearchContactsWidget::ensureResultPages()
{
    // m_ownCard stands for both cards, since they are made together; a second call does nothing.
    if (m_ownCard)
        return;
    m_ownCard = new UserInfoWidget(this, 0, InsetDisplay, true);
    m_personCard = new PersonInfoWidget(this, true);
    m_pages->insertWidget(OwnPage, m_ownCard);
    m_pages->insertWidget(PersonPage, m_personCard);
}

QWidget *SearchContactsWidget::createTitleWidget()
{
    auto *row = new QHBoxLayout;
    row->addWidget(centredLabel("titleLabel", tr("Add Friend"), this));
    QWidget *title = widgetWith(row, this, "titleWidget");
    title->setFixedHeight(60);
    return title;
}

QBoxLayout *SearchContactsWidget::createSearchLayout()
{
    setupZoneEdit();
    setupPhoneEdit();
    m_searchBtn = textButton("searchBtn", tr("Search"), {80, SearchRowHeight}, this);
    // Nothing has been typed yet; onTextChanged() turns the button on when isSearchable() agrees.
    m_searchBtn->setEnabled(false);

    // Connected once all three widgets exist, because onTextChanged() reads both edits and sets
    // the button.
    connect(m_zoneEdit, &QLineEdit::textChanged, this, &SearchContactsWidget::onTextChanged);
    connect(m_phoneEdit, &QLineEdit::textChanged, this, &SearchContactsWidget::onTextChanged);
    connect(m_phoneEdit, &QLineEdit::returnPressed, this, &SearchContactsWidget::onSearch);
    connect(m_searchBtn, &QPushButton::clicked, this, &SearchContactsWidget::onSearch);
    return hbox({m_zoneEdit, 15, m_phoneEdit, 15, m_searchBtn}, {24, 0, 24, 0});
}

void SearchContactsWidget::setupZoneEdit()
{
    m_zoneEdit = createZoneEdit(this);
    m_zoneEdit->setFixedSize(90, SearchRowHeight);
    m_zoneEdit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow.svg"));
    m_zoneEdit->setTextMargins(4, 0, 6, 0);
    m_zoneEdit->setMaxVisibleItems(8);
    m_zoneEdit->setPopupSize({300, 224});
    m_zoneEdit->setPopupOffset({0, 6});
}

void SearchContactsWidget::setupPhoneEdit()
{
    m_phoneEdit = new VyrSearchLineEdit(this);
    m_phoneEdit->setObjectName(QStringLiteral("lineEdit"));
    m_phoneEdit->setMinimumSize(0, SearchRowHeight);
    m_phoneEdit->setPlaceholderText(tr("Please input telephone"));
    m_phoneEdit->setPlaceholderIcon(QStringLiteral(":/common/images/common/search.svg"), {19, 18});
    // The Tab key passes the field by, but reset() can still put the focus there.
    m_phoneEdit->setFocusPolicy(Qt::ClickFocus);
    m_phoneEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The empty text matches too, so Return in an empty field does reach onSearch(), which
    // therefore tests for it.
    m_phoneEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,25}")), this));
}

QWidget *SearchContactsWidget::createFoundNothingWidget()
{
    QLabel *icon = centredLabel("foundNothingIconLabel", {}, this);
    icon->setFixedHeight(38);
    QBoxLayout *column =
        vbox({icon, centredLabel("foundNothingLabel", tr("User is not found!"), this)}, {0, 0, 0, 110}, 20);
    column->setAlignment(Qt::AlignCenter);
    return widgetWith(column, this, "foundNothingPage");
}

QWidget *SearchContactsWidget::createBlankWidget()
{
    // The two cards raise the same signal and differ in the tab they ask for.
    QWidget *qrCode =
        createInvitationCard("qrcodeIcon", tr("My QR Code"), tr("Share QR Code and invite friends to study"),
                             UserQRCodeTabWidget::QrCodeTab);
    QWidget *zenLink =
        createInvitationCard("zencodeIcon", tr("My Zen Link"), tr("Share Zen Link and invite friends to study"),
                             UserQRCodeTabWidget::ZenLinkTab);
    QBoxLayout *row = hbox({qrCode, zenLink}, {4, 4, 4, 0}, 8);
    row->setAlignment(Qt::AlignTop);
    return widgetWith(row, this, "blankPage");
}

QWidget *SearchContactsWidget::createInvitationCard(const char *iconName, const QString &title,
                                                    const QString &description, int tab)
{
    auto *card = new QPushButton(this);
    // Both cards carry this name, so one style rule can cover them.
    card->setObjectName(QStringLiteral("zencodeWidget"));
    // The title sits in a child label, so the button has no text of its own to offer a screen
    // reader.
    card->setAccessibleName(title);
    card->setFixedHeight(142);
    connect(card, &QPushButton::clicked, this,
            [tab] { emit ImSignalObject::instance()->signalShowUserQRCodeWidget(tab); });

    QLabel *icon = centredLabel(iconName, {}, card);
    icon->setFixedHeight(26);
    QLabel *explanation = centredLabel("zencodeDesc", description, card);
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(250);

    card->setLayout(vbox({icon, 4, centredLabel("zencodeLabel", title, card), 15, explanation}, {0, 30, 0, 0}));
    card->layout()->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return card;
}
