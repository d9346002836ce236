#include "ModifyPhoneNumberWidget.h"

#include "common/Editors.h"
#include "common/Look.h"
#include "common/Text.h"
#include "common/UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QRegExpValidator>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr QMargins PageMargins(20, 8, 20, 16);
constexpr int PageWidth = 300;
constexpr int InputHeight = 40;
constexpr int ButtonHeight = 30;

VyrPlainTextLabel *createTitle(const QString &text, QWidget *parent)
{
    auto *title = new VyrPlainTextLabel(parent);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFixedWidth(PageWidth);
    title->setPlainText(text);
    title->adjustSize();
    return title;
}

QPushButton *createPageButton(const char *objectName, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFixedHeight(ButtonHeight);
    button->setMinimumWidth(86);
    button->setEnabled(false);
    return button;
}

QString eyeStyle(QLineEdit::EchoMode mode)
{
    return mode == QLineEdit::Normal
               ? QStringLiteral("QToolButton{border:none;image:url(:/im/images/userinfo/show_pwd.svg)}")
               : QStringLiteral("QToolButton{border:none;image:url(:/im/images/userinfo/hide_pwd.svg)}");
}

} // namespace

void ModifyPhoneNumberWidget::initUI()
{
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(initAuthWidget());
    m_pages->addWidget(initModifyWidget());
    setLayout(vbox({m_pages}, PageMargins));
    layout()->setAlignment(Qt::AlignCenter);

    m_authHeight += PageMargins.top() + PageMargins.bottom();
    m_modifyHeight += PageMargins.top() + PageMargins.bottom();
}

QWidget *ModifyPhoneNumberWidget::initAuthWidget()
{
    m_authTitle = createTitle(tr("Please enter the current account password to complete authentication"), this);

    const QString number = VyrUtils::displayTelephone(coreEngine()->getTelephone(), false, false);
    auto *numberLabel = new QLabel(this);
    numberLabel->setObjectName(QStringLiteral("phoneNumberLabel"));
    numberLabel->setWordWrap(true);
    numberLabel->setFixedWidth(PageWidth);
    numberLabel->setText(tr("Current mobile number") + QLatin1String(": ")
                         + QStringLiteral("<font color=#1D1D1D>%1</font>").arg(escaped(number)));
    numberLabel->adjustSize();

    m_passwordEdit = createCustomLineEdit();
    m_passwordEdit->setPlaceholderText(tr("Please input password"));
    initEyeButton();

    m_nextButton = createPageButton("nextStepBtn", tr("Next"), this);
    connect(m_nextButton, &QPushButton::clicked, this, &ModifyPhoneNumberWidget::onNextStepBtnClicked);
    connect(m_passwordEdit, &QLineEdit::textChanged, this,
            [this](const QString &password) { m_nextButton->setEnabled(!password.isEmpty()); });

    m_authHeight = m_authTitle->height() + 4 + numberLabel->height() + 16 + InputHeight + 30 + ButtonHeight;
    return widgetWith(vbox({m_authTitle, 4, numberLabel, 16, m_passwordEdit, 30, hbox({Stretch(), m_nextButton})}),
                      this);
}

QCustomLineEdit *ModifyPhoneNumberWidget::createCustomLineEdit()
{
    QCustomLineEdit *edit = createPasswordEdit({PageWidth, InputHeight}, this);
    edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[!-~]{6,20}")), this));
    return edit;
}

void ModifyPhoneNumberWidget::initEyeButton()
{
    m_eyeButton = new QToolButton(this);
    m_eyeButton->setObjectName(QStringLiteral("hideShowPwdBtn"));
    m_eyeButton->setIconSize(QSize(16, 16));
    m_eyeButton->setFixedSize(16, 16);
    m_eyeButton->setStyleSheet(eyeStyle(QLineEdit::Password));
    connect(m_eyeButton, &QToolButton::clicked, this, [this] {
        const auto mode = m_passwordEdit->echoMode() == QLineEdit::Normal ? QLineEdit::Password : QLineEdit::Normal;
        m_passwordEdit->setEchoMode(mode);
        m_passwordEdit->setAttribute(Qt::WA_InputMethodEnabled, false); // Setting the echo mode turns it on again.
        m_eyeButton->setStyleSheet(eyeStyle(mode));
    });
}

// The eye button is in no layout: it lies over the right end of the password edit, whose place is known only now.
void ModifyPhoneNumberWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_eyeButton->move(288, m_passwordEdit->y() + 20);
    m_eyeButton->raise();
}

QWidget *ModifyPhoneNumberWidget::initModifyWidget()
{
    m_modifyTitle = createTitle(
        tr("After the login mobile number is modified, the original mobile number will not be used for login"), this);
    QWidget *numberRow = initAccountRegion();
    QLayout *codeRow = initVerificationRegion();
    m_okButton = createPageButton("completeBtn", tr("Ok"), this);
    connect(m_okButton, &QPushButton::clicked, this, &ModifyPhoneNumberWidget::onCompleteBtnClicked);

    // The hidden voice row counts too, so that the dialog does not jump when it appears.
    const int codeRowHeight = InputHeight + 6 + m_voiceRow->height();
    m_modifyHeight = m_modifyTitle->height() + 14 + InputHeight + 14 + codeRowHeight + 12 + ButtonHeight;
    return widgetWith(vbox({m_modifyTitle, 14, numberRow, 14, codeRow, Stretch(), hbox({Stretch(), m_okButton})}),
                      this);
}

QWidget *ModifyPhoneNumberWidget::initAccountRegion()
{
    initZoneEdit();
    m_phoneEdit = createDigitsEdit("accountLineEdit", tr("Phone number"), QStringLiteral("[0-9]{0,25}"));
    for (const QLineEdit *edit : std::initializer_list<QLineEdit *>{m_zoneEdit, m_phoneEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &ModifyPhoneNumberWidget::onAccountInputChange);
        connect(edit, &QLineEdit::textChanged, this, &ModifyPhoneNumberWidget::onTextChanged);
    }
    return createInputFrame(hbox({10, m_zoneEdit, 17, m_phoneEdit}));
}

void ModifyPhoneNumberWidget::initZoneEdit()
{
    m_zoneEdit = createZoneEdit(this);
    m_zoneEdit->setFixedWidth(64);
    GlobalStyle::getInstance()->applyCurrentFontSize(m_zoneEdit, 15, QFont::Normal);
    setCurrentStyle(m_zoneEdit, QStringLiteral("QLineEdit_TransBgNoneBorder8B8B8BFColor"), false);
    m_zoneEdit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow_hover.svg"));
    m_zoneEdit->setMaxVisibleItems(6);
    m_zoneEdit->setPopupSize(QSize(299, 193));
    m_zoneEdit->setPopupOffset(QPoint(-10, 10));
}

QLayout *ModifyPhoneNumberWidget::initVerificationRegion()
{
    m_codeEdit = createDigitsEdit("verificationLineEdit", tr("Enter code"), QStringLiteral("[0-9]{0,20}"));
    m_codeEdit->setTextMargins(10, 0, 0, 0);
    connect(m_codeEdit, &QLineEdit::textChanged, this, &ModifyPhoneNumberWidget::onTextChanged);

    m_codeButton = new QPushButton(tr("Code"), this);
    m_codeButton->setObjectName(QStringLiteral("getCodeBtn"));
    GlobalStyle::getInstance()->applyCurrentFontSize(m_codeButton, 14, QFont::Normal);
    setCurrentStyle(m_codeButton, QStringLiteral("QPushButton_IMButton_Style5"), true);
    m_codeButton->setEnabled(false);
    connect(m_codeButton, &QPushButton::clicked, this, &ModifyPhoneNumberWidget::onGetVerificationCode);

    QWidget *frame = createInputFrame(hbox({m_codeEdit, 16, m_codeButton}, {0, 0, 12, 0}));
    initVoiceRow();
    return vbox({frame, 6, m_voiceRow});
}

void ModifyPhoneNumberWidget::initVoiceRow()
{
    auto *hint = new QLabel(tr("Don't get a code? Let's try to get it by "), this);
    setCurrentStyle(hint, QStringLiteral("QLabel_GrayColor"), false);

    auto *button = new QPushButton(tr("voice"), this);
    button->setObjectName(QStringLiteral("getVoiceBtn"));
    setCurrentStyle(button, QStringLiteral("QPushButton_GreenLink"), false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border:none;"));
    connect(button, &QPushButton::clicked, this, &ModifyPhoneNumberWidget::onGetVoice);

    QFont rowFont = font();
    rowFont.setPixelSize(12);
    m_voiceRow = widgetWith(hbox({{hint, Qt::AlignTop}, {button, Qt::AlignTop}}), this);
    m_voiceRow->layout()->setAlignment(Qt::AlignLeft);
    m_voiceRow->setFixedHeight(QFontMetrics(rowFont).height());
    m_voiceRow->hide();
}

QCustomLineEdit *ModifyPhoneNumberWidget::createDigitsEdit(const char *objectName, const QString &placeholder,
                                                           const QString &pattern)
{
    auto *edit = new QCustomLineEdit(this);
    edit->setObjectName(QLatin1String(objectName));
    setCurrentStyle(edit, QStringLiteral("QLineEdit_LoginInput"), false);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setPlaceholderText(placeholder);
    edit->setValidator(new QRegExpValidator(QRegExp(pattern), this));
    disposeCustomLineEditHighLight(edit, nullptr);
    return edit;
}

QWidget *ModifyPhoneNumberWidget::createInputFrame(QLayout *content)
{
    QWidget *frame = widgetWith(content, this, "inputContainWidget");
    frame->setFixedHeight(InputHeight);
    setCurrentStyle(frame, QStringLiteral("QWidget_Input"), false);
    return frame;
}

void ModifyPhoneNumberWidget::setCurrentStyle(QWidget *widget, const QString &style, bool atOnce)
{
    widget->setProperty("PropertyStyle_Zentrio", style);
    if (atOnce)
        repolish(widget);
}

// The edit has no border of its own: the frame, by default its parent, shows its focus. The edit is the context and
// the dialog stays out of it, since a closing completer hands the focus back while the dialog's children are destroyed.
void ModifyPhoneNumberWidget::disposeCustomLineEditHighLight(QCustomLineEdit *edit, QWidget *frame)
{
    if (!edit)
        return;
    connect(edit, &QCustomLineEdit::focus, edit, [edit, frame](bool focused) {
        const auto style =
            focused ? QStringLiteral("QWidget_MainColorBorder_zentrio") : QStringLiteral("QWidget_Input");
        if (QWidget *target = frame ? frame : edit->parentWidget())
            setCurrentStyle(target, style, true);
    });
}
