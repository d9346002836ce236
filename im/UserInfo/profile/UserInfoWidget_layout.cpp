#include "UserInfoWidget.h"

#include "OwnProfileForm.h"
#include "common/InsetShadowWidget.h"
#include "common/Look.h"

#include <VyrUtils.h>

#include <QStackedWidget>

namespace {
constexpr int CardWidth = 340;
constexpr int LinkHeight = 22;
constexpr QSize ModeButtonSize(100, 22);
} // namespace

void UserInfoWidget::initUi()
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/UserInfoWidget.qss")));

    QWidget *top = widgetWith(createTopLayout(), this, "topWidget1");
    top->setFixedSize(CardWidth, 104);

    QBoxLayout *content = vbox({createSetLayout(), createInfoLayout(), Stretch()}, {30, 10, 36, 0});
    content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollWidget = widgetWith(content, this, "scrollWidget");

    m_scrollArea = new VyrScrollArea(this, false);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setContentsMargins({});
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollArea->setWidget(m_scrollWidget);

    QBoxLayout *main = vbox({{top, Qt::AlignHCenter | Qt::AlignTop}, m_scrollArea, Stretch()}, {0, 0, 0, 20});
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget *inner = widgetWith(main, this, isFloating() ? "floatWiget" : "insetWidget");
    inner->setFixedWidth(CardWidth);
    if (isFloating()) {
        setLayout(hbox({inner}, ShadowMargins));
        return;
    }

    auto *shadow = new InsetShadowWidget(this);
    shadow->setFixedWidth(CardWidth + ShadowMargins.left() + ShadowMargins.right());
    shadow->setLayout(vbox({inner}, ShadowMargins));
    shadow->layout()->setAlignment(Qt::AlignCenter);
    const int margin = m_bWhite ? 10 : 62;
    setLayout(hbox({shadow}, {0, margin, 0, margin}));
    layout()->setAlignment(Qt::AlignCenter);
}

QBoxLayout *UserInfoWidget::createTopLayout()
{
    m_avatarBtn = new VyrAvatarButton(this, true);
    m_avatarBtn->setObjectName(QStringLiteral("avatarBtn"));
    m_avatarBtn->setFixedSize(50, 50);
    m_avatarBtn->setIsEdit(true);
    connect(m_avatarBtn, &QPushButton::clicked, this, &UserInfoWidget::avatarBtnClick);

    m_nicknameEdit = OwnProfileForm::createNicknameEdit(this);
    m_nicknameEdit->setObjectName(QStringLiteral("nicknameEdit"));
    m_nicknameEdit->setMaximumWidth(170);
    VyrUtils::styleBold(m_nicknameEdit);
    connect(m_nicknameEdit, &VyrTextLineEdit::focusOut, this, &UserInfoWidget::onNicknameFocusOut,
            Qt::QueuedConnection);
    // An embedded card stays in use after saveBeforeClose().
    connect(m_nicknameEdit, &VyrTextLineEdit::focusIn, this, [this] { m_bSavedOnClose = false; });

    m_shareBtn = createButton("shareBtn", {}, &UserInfoWidget::shareBtnSlot);
    m_shareBtn->setFixedSize(24, 24);

    QBoxLayout *row = hbox({m_avatarBtn, 12, m_nicknameEdit, Stretch(), m_shareBtn}, {22, 0, 20, 0});
    row->setAlignment(Qt::AlignVCenter);
    return row;
}

QBoxLayout *UserInfoWidget::createSetLayout()
{
    QPushButton *qrCode = createButton("qrCodeBtn", {}, &UserInfoWidget::onQrChicked);
    qrCode->setFixedSize(12, 12);
    qrCode->setCursor(Qt::PointingHandCursor);

    auto *phoneIcon = new QLabel(this);
    phoneIcon->setFixedSize(14, 15);
    phoneIcon->setStyleSheet(QStringLiteral(
        "QLabel{background:transparent;padding:0px;margin:0px;image:url(:/im/images/userinfo/phone.svg)}"));
    m_mobileLabel = new QLabel(this);
    m_mobileLabel->setObjectName(QStringLiteral("rightLabel"));
    m_mobileLabel->setTextFormat(Qt::PlainText);
    QPushButton *modifyMobile =
        createButton("modifyPasswdBtn", tr("Modify"), &UserInfoWidget::onModifyMobilePhoneNumber);
    modifyMobile->setFixedHeight(LinkHeight);
    modifyMobile->setCursor(Qt::PointingHandCursor);
    if (VyrUtils::isVirtualAccount(coreEngine()->getTelephone()))
        modifyMobile->hide();

    auto *stars = new QLabel(QStringLiteral("******"), this);
    stars->setFixedWidth(40);
    stars->setContentsMargins(0, 4, 0, 0);
    stars->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton *modifyPassword =
        createButton("modifyPasswdBtn", tr("Modify Password"), &UserInfoWidget::modifyPasswdSlot);
    modifyPassword->setFixedHeight(LinkHeight);

    QGridLayout *grid = createRowGrid();
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const auto addRow = [&](int row, const QString &caption, QLayout *value) {
        grid->addWidget(createLeftLabel(caption), row, 0);
        grid->addLayout(value, row, 1);
    };
    addRow(0, tr("QR Code"), hbox({qrCode, Stretch()}));
    addRow(1, tr("Mobile"), hbox({phoneIcon, 4, m_mobileLabel, 11, modifyMobile, Stretch()}));
    addRow(2, tr("Password"), hbox({stars, 4, modifyPassword, Stretch()}));
    return vbox({widgetWith(hbox({grid, Stretch()}), this, "contentWidget")}, {0, 0, 0, 10});
}

QBoxLayout *UserInfoWidget::createInfoLayout()
{
    m_btnStack = new QStackedWidget(this);
    m_btnStack->setFixedSize(ModeButtonSize);
    for (QPushButton *button : {createButton("editBtn", tr("Edit"), &UserInfoWidget::editBtnSlot),
                                createButton("saveBtn", tr("Done"), &UserInfoWidget::saveBtnSlot)}) {
        button->setFixedSize(ModeButtonSize);
        m_btnStack->addWidget(button);
    }

    m_infoStack = new QStackedWidget(this);
    m_infoStack->setObjectName(QStringLiteral("stackWidget"));
    m_infoStack->addWidget(widgetWith(createNoEditInfoLayout(), this, "contentWidget"));
    m_infoStack->addWidget(widgetWith(createEditInfoLayout(), this, "contentWidget"));
    return vbox({m_infoStack});
}

QGridLayout *UserInfoWidget::createNoEditInfoLayout()
{
    m_genderLabel = createRightLabel();
    m_birthdayLabel = createRightLabel();
    m_ageLabel = createRightLabel();
    m_locationLabel = createRightLabel();
    m_userTipsLabel = OwnProfileForm::createSignView(this, 85);
    return createInfoGrid({m_genderLabel, m_birthdayLabel, m_ageLabel, m_locationLabel, m_userTipsLabel});
}

QGridLayout *UserInfoWidget::createEditInfoLayout()
{
    m_genderCombo = createGenderCombo();

    m_birthdayEdit = OwnProfileForm::createBirthdayEdit(this);
    m_birthdayEdit->setNullable(true);
    connect(m_birthdayEdit, &VyrDateEdit::dateChanged, this, &UserInfoWidget::birthDateTimeEditFinish);
    m_editAgeLabel = createRightLabel();

    m_locationSelector = OwnProfileForm::createLocationSelector(this);
    connect(m_locationSelector, &VyrLocationSelector::signalShowPop, this, &UserInfoWidget::showLocationSelectorPop);
    connect(m_locationSelector, &VyrLocationSelector::signalHidePop, this, &UserInfoWidget::hideLocationSelectorPop);

    m_userTipsEdit = OwnProfileForm::createSignEdit(this, 90);
    return createInfoGrid({m_genderCombo, m_birthdayEdit, m_editAgeLabel, m_locationSelector, m_userTipsEdit});
}

QGridLayout *UserInfoWidget::createInfoGrid(const QWidgetList &values)
{
    QWidgetList captions;
    for (const QString &caption : {tr("Gender"), tr("Birthday"), tr("Age"), tr("Location"), tr("User Tips")})
        captions.append(createLeftLabel(caption));
    QGridLayout *grid = createRowGrid();
    grid->setSizeConstraint(QLayout::SetFixedSize);
    OwnProfileForm::addRows(grid, captions, values);
    return grid;
}

QCustomComboBox *UserInfoWidget::createGenderCombo()
{
    QCustomComboBox *combo = OwnProfileForm::createGenderCombo(this, tr("Male"), tr("Female"));
    GlobalStyle::getInstance()->applyCurrentStyle(combo, QStringLiteral("QComboBox_IMNormalInput"), false);
    combo->setItemDelegate(new QCustomComboBoxItem(this));
    combo->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    combo->view()->setStyleSheet(QStringLiteral("background-color: white"));
    combo->setEnableClickLineEdit(true);
    combo->setEditable(true);
    combo->lineEdit()->setReadOnly(true);
    combo->lineEdit()->setStyleSheet(QStringLiteral("background-color: transparent; border: none;"));
    return combo;
}

QPushButton *UserInfoWidget::createButton(const char *objectName, const QString &text, void (UserInfoWidget::*slot)())
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void UserInfoWidget::resizeEvent(QResizeEvent *event)
{
    PersonInfoBaseWidget::resizeEvent(event);
    adjustBtnWidgetPos();
}

void UserInfoWidget::showEvent(QShowEvent *event)
{
    PersonInfoBaseWidget::showEvent(event);
    adjustBtnWidgetPos();
}

void UserInfoWidget::adjustBtnWidgetPos()
{
    if (!m_btnStack || !m_shareBtn)
        return;
    const QPoint corner = m_shareBtn->mapTo(this, m_shareBtn->rect().topRight());
    m_btnStack->move(corner.x() - m_btnStack->width(), corner.y() - 10 - m_btnStack->height());
    m_btnStack->raise();
}
