#include "OwnProfileForm.h"

#include "common/AvatarDialog.h"
#include "common/Dialogs.h"
#include "common/Editors.h"
#include "common/PersonInfoBaseWidget.h"
#include "common/Text.h"

#include <VyrUtils.h>

#include <QDebug>
#include <QGridLayout>

#include <tuple>
#include <utility>

namespace {

constexpr int MinNicknameLength = 1;
constexpr int MaxNicknameLength = 24;
constexpr int MaxSignLength = 100;
constexpr int EarliestBirthYear = 1888;
constexpr QSize EditorSize(212, 22);

// The request always carries the whole record; its mode tells the service which part was edited.
enum SaveMode : signed char { SaveNickname = 1, SaveInfo = 2 };

QDate dateOf(const QString &birthday)
{
    return birthday == BirthdayNotSet ? QDate() : VyrUtils::handleBirthday(birthday);
}

} // namespace

VyrTextLineEdit *OwnProfileForm::createNicknameEdit(QWidget *card)
{
    auto *edit = new VyrTextLineEdit(card);
    limitLength(edit, MaxNicknameLength);
    return edit;
}

QCustomComboBox *OwnProfileForm::createGenderCombo(QWidget *card, const QString &male, const QString &female)
{
    auto *combo = new QCustomComboBox(card, true);
    combo->setObjectName(QStringLiteral("genderCBox"));
    combo->setFixedSize(EditorSize);
    combo->setPopupWidth(EditorSize.width());
    combo->addItems({male, female}); // The index is the gender's code.
    return combo;
}

VyrDateEdit *OwnProfileForm::createBirthdayEdit(QWidget *card)
{
    auto *edit = new VyrDateEdit(card);
    edit->setObjectName(QStringLiteral("birthdayEdit"));
    edit->setFixedSize(EditorSize);
    edit->setMinimumDate(QDate(EarliestBirthYear, 1, 1));
    edit->setMaximumDate(QDate::currentDate());
    return edit;
}

VyrLocationSelector *OwnProfileForm::createLocationSelector(QWidget *card)
{
    auto *selector = new VyrLocationSelector(card);
    selector->setFixedSize(EditorSize);
    return selector;
}

VyrPlainTextEdit *OwnProfileForm::createSignView(QWidget *card, int height)
{
    auto *view = new VyrPlainTextEdit(card, false);
    view->setObjectName(QStringLiteral("userTipsLabel"));
    view->setFixedSize(EditorSize.width(), height);
    view->setContentsMargins({});
    view->document()->setDocumentMargin(0);
    return view;
}

VyrPlainTextEdit *OwnProfileForm::createSignEdit(QWidget *card, int height)
{
    auto *edit = new VyrPlainTextEdit(card, true);
    edit->setObjectName(QStringLiteral("userTipsEdit"));
    edit->setFixedSize(EditorSize.width(), height);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

void OwnProfileForm::addRows(QGridLayout *grid, const QWidgetList &captions, const QWidgetList &values)
{
    for (int row = 0; row < values.size(); ++row) {
        const bool isSignature = row == values.size() - 1; // The only row with several lines.
        const Qt::Alignment alignment = isSignature ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment();
        grid->addWidget(captions.at(row), row, 0, alignment);
        grid->addWidget(values.at(row), row, 1, alignment);
    }
}

OwnProfileForm::OwnProfileForm(PersonInfoBaseWidget *card, VyrTextLineEdit *nickname, QLabel *mobile,
                               const ReadOnlyPage &readOnly, const EditPage &edit, Texts texts)
    : QObject(card)
    , m_card(card)
    , m_nickname(nickname)
    , m_mobile(mobile)
    , m_readOnly(readOnly)
    , m_edit(edit)
    , m_texts(std::move(texts))
    , m_untouchedInfo(infoInEditors())
{
    connect(m_nickname, &VyrTextLineEdit::focusOut, this, [this] { m_nicknameCheckDue = true; });
    // A kick-out takes the focus too, and that is not the user finishing a name.
    connect(coreEngine(), &VyrEngine::CoreEngine::signalKickout, this,
            [this] { m_untouchedNickname = m_nickname->text(); });
}

void OwnProfileForm::showStoredProfile()
{
    const Info info = storedInfo();
    showNickname();
    m_mobile->setText(VyrUtils::displayTelephone(coreEngine()->getTelephone(), false, false));

    m_readOnly.gender->setText(info.gender == GenderNotSet ? m_texts.notSet
                                                           : VyrUtils::genderCodeToString(info.gender));
    m_edit.gender->setCurrentIndex(info.gender);

    const QDate birthday = dateOf(info.birthday);
    m_readOnly.birthday->setText(birthday.isValid() ? info.birthday : m_texts.notSet);
    m_edit.birthday->setDate(birthday);
    showAge(birthday);

    const QString place =
        info.location.isEmpty() ? m_texts.notSet : LocationData::instance()->locationCodeToString(info.location);
    m_readOnly.location->setText(elided(m_readOnly.location, place, m_readOnly.location->width()));
    m_edit.location->setCurrentLocation(info.location);

    m_readOnly.sign->setPlainText(info.sign.isEmpty() ? m_texts.notSet : info.sign);
    m_edit.sign->setPlainText(info.sign);

    m_untouchedInfo = infoInEditors();
}

void OwnProfileForm::showNickname()
{
    // The save is queued behind the focus change, and a quick click on "Edit" can get here before it.
    if (m_nicknameCheckDue && m_nickname->text() != m_untouchedNickname)
        return;
    m_nickname->setText(storedNickname());
    m_nickname->setCursorPosition(0);
    m_untouchedNickname = m_nickname->text();
}

QString OwnProfileForm::storedNickname() const
{
    return cutToLength(coreEngine()->getNickname(), m_nickname->maxLength());
}

void OwnProfileForm::showAge(QDate birthday)
{
    const QString age = birthday.isValid() ? ageAndZodiac(birthday) : QString();
    m_edit.age->setText(age);
    m_readOnly.age->setText(age.isEmpty() ? m_texts.notSet : age);
}

bool OwnProfileForm::checkNickname()
{
    m_nicknameCheckDue = false;
    if (m_refusing) // The editor has lost the focus to the warning about it.
        return false;

    const QString name = editedNickname();
    if (m_nickname->text() == m_untouchedNickname || name == coreEngine()->getNickname())
        m_untouchedNickname = m_nickname->text();
    else if (showsStored(m_nickname, coreEngine()->getNickname()))
        showNickname();
    else if (name.isEmpty())
        refuse(m_nickname, m_texts.nicknameEmpty);
    else if (name.size() > MaxNicknameLength)
        refuse(m_nickname, m_texts.nicknameTooLong.arg(MinNicknameLength).arg(MaxNicknameLength));
    else
        return true;
    return false;
}

QString OwnProfileForm::editedNickname() const
{
    return m_nickname->text().simplified();
}

void OwnProfileForm::sendNickname(VyrEngine::WebProxyEngine *engine)
{
    m_untouchedNickname = m_nickname->text(); // Not sent again while it is on its way.
    const Info info = storedInfo();
    engine->requestUpdateUserBasicInfo(editedNickname(), info.sign, info.gender, info.birthday, coreEngine()->getAge(),
                                       info.location, SaveNickname);
}

bool OwnProfileForm::checkInfo()
{
    if (m_edit.sign->toPlainText().size() <= MaxSignLength)
        return true;
    refuse(m_edit.sign, m_texts.signTooLong.arg(MaxSignLength));
    return false;
}

bool OwnProfileForm::isInfoChanged() const
{
    const auto values = [](const Info &info) {
        return std::tuple(info.sign, info.gender, info.birthday, info.location);
    };
    return values(editedInfo()) != values(storedInfo());
}

void OwnProfileForm::sendInfo(VyrEngine::WebProxyEngine *engine) const
{
    const Info info = editedInfo();
    const QDate birthday = dateOf(info.birthday);
    const auto age = uchar(birthday.isValid() ? ageInYears(birthday) : 0);
    engine->requestUpdateUserBasicInfo(coreEngine()->getNickname(), info.sign, info.gender, info.birthday, age,
                                       info.location, SaveInfo);
}

void OwnProfileForm::handleSaveResult(int networkError, int errorNo)
{
    if (succeeded(networkError, errorNo))
        return;
    // Only the stored name is saved: a name that the service did not take goes out again when the field is left.
    // An answer does not say which save it ends, and sending a name twice is better than never.
    m_untouchedNickname = storedNickname();
    qWarning() << "error while set user info";
    const bool refusing = std::exchange(m_refusing, true); // Losing the focus to this warning is not leaving the field.
    if (warnOnCard(WebProxyError::convertSetUserInfoError(networkError, errorNo)))
        m_refusing = refusing;
}

QPixmap OwnProfileForm::chooseAvatar(MakeAvatarWidget::AvatarType type)
{
    const Hold hold = m_card->keepOpen();
    const auto picked = pickAvatar(m_card, m_card, type, m_texts.avatarTitle);
    if (!picked)
        return {};
    if (picked->pixmap.isNull())
        qWarning() << "pic is null";
    return picked->pixmap;
}

void OwnProfileForm::handleAvatarResult(const QString &avatarUrl, int networkError, int errorNo)
{
    if (!succeeded(networkError, errorNo)) {
        qWarning() << "error while set user avatar";
        warnOnCard(WebProxyError::convertSetUserAvatarError(networkError, errorNo));
        return;
    }
    coreEngine()->setAvatarUrl(avatarUrl);
    coreEngine()->refreshUserInfo();
    SimpleMessagePopup::popupSimpleMessage(m_texts.avatarSet, m_card);
}

OwnProfileForm::Info OwnProfileForm::storedInfo()
{
    const auto *core = coreEngine();
    return {core->getSign(), uchar(core->getGender()), core->getBirthday(), core->getLocation()};
}

OwnProfileForm::Info OwnProfileForm::infoInEditors() const
{
    const QDate birthday = m_edit.birthday->date();
    return {m_edit.sign->toPlainText(), uchar(m_edit.gender->currentIndex()), // No selection is GenderNotSet.
            birthday.isValid() ? VyrUtils::toString(birthday, QStringLiteral("yyyy-MM-dd")) : BirthdayNotSet,
            m_edit.location->getCurrentLocationCode()};
}

OwnProfileForm::Info OwnProfileForm::editedInfo() const
{
    const Info typed = infoInEditors();
    Info info = storedInfo();
    const auto takeIfEdited = [&](auto field) {
        if (typed.*field != m_untouchedInfo.*field)
            info.*field = typed.*field;
    };
    takeIfEdited(&Info::sign);
    takeIfEdited(&Info::gender);
    takeIfEdited(&Info::birthday);
    takeIfEdited(&Info::location);
    return info;
}

bool OwnProfileForm::warnOnCard(const QString &text)
{
    const Hold hold = m_card->keepOpen();
    return warn(m_card, m_card, text);
}

void OwnProfileForm::refuse(QWidget *editor, const QString &text)
{
    if (m_card->isWindow() && m_card->isHidden()) // Closed already, so there is nothing left to correct.
        return;
    m_refusing = true;
    if (!warnOnCard(text))
        return;
    m_refusing = false;
    editor->setFocus();
}
