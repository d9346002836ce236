/*
 * Creates the widgets of the card and connects their signals, without putting any profile data in
 * them. initUi() has the parts made in order: the nickname with share button and avatar, the
 * settings with the mobile number, and the profile as a stack of a reading and an editing page.
 * Both pages go through createInfoGrid(), so they have the same captions in the same rows. The
 * widgets are kept in members because init() passes them to OwnProfileForm as soon as initUi()
 * returns.
 */
#include "MeetingUserInfoWidget.h"

#include "MeetingCardFrame.h"
#include "common/GenderComboBoxItem.h"
#include "common/Look.h"
#include "profile/OwnProfileForm.h"

#include <QStackedWidget>

namespace {
constexpr QMargins GridMargins(0, 15, 0, 0);
// Shared by the view and the editor of the user tips, so both pages ask for the same height in
// that row.
constexpr int SignHeight = 82;
} // namespace

void MeetingUserInfoWidget::initUi()
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/MeetingUserInfoWidget.qss")));
    // Created before the list below, which reads the pointer. It stays empty until
    // fillCompanyLayout() runs.
    m_companyLayout = vbox({});
    m_scrollArea = layOutMeetingCard(
        this, m_bFloat,
        vbox({createTopLayout(), 20, m_companyLayout, createSetLayout(), 20, createInfoLayout(), 20, Stretch()}));
    m_scrollWidget = m_scrollArea->widget();
}

QBoxLayout *MeetingUserInfoWidget::createTopLayout()
{
    m_nicknameEdit = OwnProfileForm::createNicknameEdit(this);
    // Two names let the style sheet treat the floating and the embedded card differently.
    m_nicknameEdit->setObjectName(m_bFloat ? QStringLiteral("nicknameEdit_float") : QStringLiteral("nicknameEdit"));
    m_nicknameEdit->setMaximumWidth(m_bFloat ? 220 : 250);
    m_nicknameEdit->setFixedHeight(30);
    // Queued, because the save may warn, and the editor must not die inside its own focus event.
    connect(m_nicknameEdit, &VyrTextLineEdit::focusOut, this, &MeetingUserInfoWidget::saveNickname,
            Qt::QueuedConnection);

    auto *share = new QPushButton(this);
    share->setObjectName(QStringLiteral("shareBtn"));
    share->setFixedSize(32, 32);
    connect(share, &QPushButton::clicked, this, &MeetingUserInfoWidget::shareBtnSlot);

    m_avatarBtn = new VyrAvatarButton(this, true);
    m_avatarBtn->setObjectName(QStringLiteral("avatarBtn"));
    m_avatarBtn->setFixedSize(64, 64);
    connect(m_avatarBtn, &QPushButton::clicked, this, &MeetingUserInfoWidget::avatarBtnClick);

    QBoxLayout *column = vbox({m_nicknameEdit, {share, Qt::AlignLeft}}, {}, 14);
    column->setAlignment(Qt::AlignLeft);
    return hbox({column, Stretch(), {m_avatarBtn, Qt::AlignTop}});
}

QBoxLayout *MeetingUserInfoWidget::createSetLayout()
{
    QPushButton *modifyPassword =
        createLink("modifyPasswdBtn", tr("Modify Password"), &MeetingUserInfoWidget::modifyPasswdSlot);

    // The number stands under the settings and has no editor, so neither page of the profile stack
    // contains it.
    m_mobileLabel = createRightLabel();
    QGridLayout *grid = createRowGrid(GridMargins);
    grid->addWidget(createLeftLabel(tr("Mobile:")), 0, 0);
    grid->addWidget(m_mobileLabel, 0, 1);

    return vbox({createTitleBar(tr("Settings"), hbox({modifyPassword})), 4,
                 widgetWith(hbox({grid, Stretch()}), this, "contentWidget")});
}

QBoxLayout *MeetingUserInfoWidget::createInfoLayout()
{
    m_editBtn = createLink("editBtn", tr("Edit"), &MeetingUserInfoWidget::editBtnSlot);
    m_saveBtn = createLink("saveBtn", tr("Save"), &MeetingUserInfoWidget::saveBtnSlot);
    m_cancelBtn = createLink("cancelBtn", tr("Cancel"), &MeetingUserInfoWidget::cancleBtnSlot);
    // Matches the stack's first page, ReadOnlyPage. showPage() cannot do this yet, because it
    // reads m_scrollArea, which is set only after this method has returned.
    m_saveBtn->hide();
    m_cancelBtn->hide();

    m_infoStack = new QStackedWidget(this);
    m_infoStack->setObjectName(QStringLiteral("contentWidget"));
    // The order gives the indexes that Page relies on: reading is 0, editing is 1.
    m_infoStack->addWidget(widgetWith(vbox({createNoEditInfoLayout()}), this));
    m_infoStack->addWidget(widgetWith(vbox({createEditInfoLayout()}), this));

    return vbox({createTitleBar(tr("User Info"), hbox({m_editBtn, m_saveBtn, m_cancelBtn})), 4, m_infoStack});
}

QGridLayout *MeetingUserInfoWidget::createNoEditInfoLayout()
{
    m_genderLabel = createRightLabel();
    m_birthdayLabel = createRightLabel();
    m_ageLabel = createRightLabel();
    m_locationLabel = createRightLabel();
    m_userTipsLabel = OwnProfileForm::createSignView(this, SignHeight);
    return createInfoGrid({m_genderLabel, m_birthdayLabel, m_ageLabel, m_locationLabel, m_userTipsLabel});
}

QGridLayout *MeetingUserInfoWidget::createEditInfoLayout()
{
    m_genderCombo = OwnProfileForm::createGenderCombo(this, tr("Male"), tr("Female"));
    m_genderCombo->setItemDelegate(new GenderComboBoxItem(this));
    m_genderCombo->setMaxVisibleItems(9);
    m_genderCombo->setPopupOffset({1, 0});

    m_birthdayEdit = OwnProfileForm::createBirthdayEdit(this);
    // A new date goes through birthDateTimeEditFinish() to m_form, which is null until init() has
    // created it. No date may therefore be set between this connection and that point.
    connect(m_birthdayEdit, &VyrDateEdit::dateChanged, this, &MeetingUserInfoWidget::birthDateTimeEditFinish);
    m_editAgeLabel = createRightLabel();

    m_locationSelector = OwnProfileForm::createLocationSelector(this);
    // This connection and the next belong together: the first takes a hold on the card, the second
    // releases it. Without the second, the card would still be held after the list closes.
    connect(m_locationSelector, &VyrLocationSelector::signalShowPop, this,
            &MeetingUserInfoWidget::showLocationSelectorPop);
    connect(m_locationSelector, &VyrLocationSelector::signalHidePop, this,
            &MeetingUserInfoWidget::hideLocationSelectorPop);

    m_userTipsEdit = OwnProfileForm::createSignEdit(this, SignHeight);
    return createInfoGrid({m_genderCombo, m_birthdayEdit, m_editAgeLabel, m_locationSelector, m_userTipsEdit});
}

// Builds the same five captioned rows for both pages, so the values have to come in the order of
// the captions: gender, birthday, age, location, tips. For example, values[2] belongs to the age,
// which is m_ageLabel on one page and m_editAgeLabel on the other.
QGridLayout *MeetingUserInfoWidget::createInfoGrid(const QWidgetList &values)
{
    QWidgetList captions;
    for (const QString &caption : {tr("Gender:"), tr("Birthday:"), tr("Age:"), tr("Location:"), tr("User Tips:")})
        captions.append(createLeftLabel(caption));
    QGridLayout *grid = createRowGrid(GridMargins);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OwnProfileForm::addRows(grid, captions, values);
    return grid;
}

QWidget *MeetingUserInfoWidget::createTitleBar(const QString &title, QLayout *links)
{
    QWidget *bar = widgetWith(hbox({createTitleLabel(title), Stretch(), links}), this, "titleWidget");
    // Fixed, so the bar keeps its height while showPage() swaps the links in it, which are 22
    // high.
    bar->setFixedHeight(25);
    return bar;
}

QPushButton *MeetingUserInfoWidget::createLink(const char *objectName, const QString &text,
                                               void (MeetingUserInfoWidget::*slot)())
{
    auto *link = new QPushButton(text, this);
    // The name is the handle for style sheet rules. It is read as Latin-1, so plain ASCII is
    // expected.
    link->setObjectName(QLatin1String(objectName));
    link->setFixedHeight(22);
    connect(link, &QPushButton::clicked, this, slot);
    return link;
}
