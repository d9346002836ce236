#include "modifypasswdwidget.h"

#include "common/Dialogs.h"
#include "common/Editors.h"
#include "common/Look.h"
#include "common/UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QDebug>
#include <QToolButton>

using VyrEngine::WebProxyEngine;

namespace {

constexpr int MinPasswordLength = 6;
constexpr int MaxPasswordLength = 20;
constexpr int TipMsecs = 2000;
constexpr QSize FieldSize(280, 40);
constexpr QSize EyeSize(16, 16);

// The answers of VyrUtils::isMatchPasswdRules().
enum BrokenRule { NoBrokenRule = 0, Length, LettersAndNumbers, IllegalCharacter, ChineseCharacter, Space };

// Filled by the first panel: there is no application yet to load a picture when the library is loaded.
QIcon hideIcon;
QIcon showIcon;

void toggleEcho(QLineEdit *field, QToolButton *eye)
{
    const bool wasShown = field->echoMode() == QLineEdit::Normal;
    field->setEchoMode(wasShown ? QLineEdit::Password : QLineEdit::Normal);
    field->setAttribute(Qt::WA_InputMethodEnabled, false); // Setting the echo mode turns it on again.
    eye->setIcon(wasShown ? hideIcon : showIcon);
}

} // namespace

PasswdRegExValidator::PasswdRegExValidator(QWidget *edit, QObject *parent)
    : QRegExpValidator(parent)
    , m_edit(edit)
{
}

QValidator::State PasswdRegExValidator::validate(QString &input, int &pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    if (state != Invalid)
        return state;
    if (const QString tip = ruleText(VyrUtils::isMatchPasswdRules(input)); !tip.isEmpty()) {
        const QPoint above = m_edit->mapToGlobal(QPoint(0, -m_edit->height() - 10));
        QCustomToolTip::showText(above, tip, m_edit, TipMsecs, true, {5, 5, 5, 5}, QColor("#fff"), QColor("#424554"));
    }
    return Invalid;
}

QString PasswdRegExValidator::ruleText(int rule)
{
    const QStringList texts{tr("password length error"), tr("Password must contain letters and numbers"),
                            tr("Password cannot contain illegal characters"),
                            tr("Password cannot contain Chinese characters"), tr("Password cannot contain space")};
    return texts.value(rule - Length);
}

void ModifyPasswdWidget::showModifyPasswdWidget(QWidget *parent)
{
    auto *panel = new ModifyPasswdWidget;
    auto *dialog = new VyrCustomNormalDialog(parent);
    dialog->setCenterWidget(panel, true);
    dialog->setTitleVisible(false);
    // Queued, because the panel also goes when the dialog itself is being destroyed.
    connect(panel, &QObject::destroyed, dialog, &QDialog::reject, Qt::QueuedConnection);
    runDialog(parent, dialog);
}

ModifyPasswdWidget::ModifyPasswdWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/modifypasswdwidget.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(342, 320);
    setObjectName(QStringLiteral("modifyPasswdWidget"));
    endWithSession(this);

    m_webProxyEngine = WebProxyEngine::createInstance(this);
    connect(m_webProxyEngine, &WebProxyEngine::changePasswordFinished, this, &ModifyPasswdWidget::changePasswordSlot);

    if (hideIcon.isNull()) {
        hideIcon.addFile(QStringLiteral(":/im/images/userinfo/hide_password.png"));
        showIcon.addFile(QStringLiteral(":/im/images/userinfo/show_password.png"));
    }
    initUi();
}

void ModifyPasswdWidget::initUi()
{
    auto *title = new QLabel(tr("Modify Password"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignLeft);
    title->setFixedWidth(FieldSize.width());

    m_oldPwdEdit = createCustomLineEdit(tr("Please input current password"));
    m_new1PwdEdit = createCustomLineEdit(tr("Please input a new 6 to 20 characters password"));
    m_new2PwdEdit = createCustomLineEdit(tr("Please input new password again"));

    m_okBtn = new QPushButton(tr("ok"), this);
    GlobalStyle::getInstance()->applyCurrentFontSize(m_okBtn, 18, QFont::Normal);
    GlobalStyle::getInstance()->applyCurrentStyle(m_okBtn, QStringLiteral("QPushButton_IMButton_Style1"), false);
    m_okBtn->setFixedSize(FieldSize);
    m_okBtn->setFocus();
    m_okBtn->setEnabled(false);
    connect(m_okBtn, &QPushButton::clicked, this, &ModifyPasswdWidget::okBtnClickSlot);

    const auto centred = [](QWidget *widget) { return BoxItem(widget, Qt::AlignHCenter); };
    setLayout(vbox({centred(title), 24, centred(m_oldPwdEdit), 16, centred(m_new1PwdEdit), 16, centred(m_new2PwdEdit),
                    32, centred(m_okBtn), Stretch()}));

    m_oldPwdEye = createEyeButton(58, &ModifyPasswdWidget::on_hideOldPwdSlot);
    m_new1PwdEye = createEyeButton(114, &ModifyPasswdWidget::on_hideNew1PwdSlot);
    m_new2PwdEye = createEyeButton(170, &ModifyPasswdWidget::on_hideNew2PwdSlot);
}

QCustomLineEdit *ModifyPasswdWidget::createCustomLineEdit(const QString &placeholder)
{
    QCustomLineEdit *field = createPasswordEdit(FieldSize, this);
    field->setPlaceholderText(placeholder);

    auto *validator = new PasswdRegExValidator(field, this);
    validator->setRegExp(QRegExp(QStringLiteral("^[ -~]{6,20}$")));
    field->setValidator(validator);

    connect(field, &QLineEdit::textChanged, this, &ModifyPasswdWidget::updateOkButtonState);
    return field;
}

QToolButton *ModifyPasswdWidget::createEyeButton(int y, void (ModifyPasswdWidget::*slot)())
{
    auto *eye = new QToolButton(this);
    eye->setStyleSheet(QStringLiteral("QToolButton{border:none}"));
    eye->setIcon(hideIcon);
    eye->setIconSize(EyeSize);
    eye->setFixedSize(EyeSize);
    eye->move(283, y);
    eye->raise();
    connect(eye, &QToolButton::clicked, this, slot);
    return eye;
}

void ModifyPasswdWidget::updateOkButtonState()
{
    const QString password = m_new1PwdEdit->text();
    m_okBtn->setEnabled(!m_oldPwdEdit->text().isEmpty() && !password.isEmpty() && m_new2PwdEdit->text() == password);
}

void ModifyPasswdWidget::on_hideOldPwdSlot()
{
    qInfo() << "ModifyPasswdWidget hideOldPwd clicked";
    toggleEcho(m_oldPwdEdit, m_oldPwdEye);
}

void ModifyPasswdWidget::on_hideNew1PwdSlot()
{
    qInfo() << "ModifyPasswdWidget hideNew1Pwd clicked";
    toggleEcho(m_new1PwdEdit, m_new1PwdEye);
}

void ModifyPasswdWidget::on_hideNew2PwdSlot()
{
    qInfo() << "ModifyPasswdWidget hideNew2Pwd clicked";
    toggleEcho(m_new2PwdEdit, m_new2PwdEye);
}

void ModifyPasswdWidget::okBtnClickSlot()
{
    const QString password = m_new1PwdEdit->text();
    if (m_new2PwdEdit->text() != password) {
        SimpleMessagePopup::popupSimpleMessage(tr("Enter the new password twice inconsistent!"), this);
        return;
    }

    const bool lengthFits = password.size() >= MinPasswordLength && password.size() <= MaxPasswordLength;
    const int rule = lengthFits ? VyrUtils::isMatchPasswdRules(password) : Length;
    if (rule == NoBrokenRule)
        m_webProxyEngine->requestChangePassword(m_oldPwdEdit->text(), password, {});
    else if (const QString notice = ruleText(rule); !notice.isEmpty())
        SimpleMessagePopup::popupSimpleMessage(notice, this);
}

QString ModifyPasswdWidget::ruleText(int rule)
{
    const QStringList texts{tr("new password's length must be 6 to 20 characters"),
                            tr("Password must contain letters and numbers"),
                            tr("Password cannot contain illegal characters"),
                            tr("Password cannot contain Chinese characters"), tr("Password cannot contain space")};
    return texts.value(rule - Length);
}

void ModifyPasswdWidget::changePasswordSlot(int networkError, int errnoValue, const QString &responseInfo)
{
    qInfo().noquote() << "ModifyPasswdWidget finish:" << networkError << errnoValue << responseInfo;
    if (succeeded(networkError, errnoValue))
        close();
    else
        warn(this, this, WebProxyError::convertChangePasswordError(networkError, errnoValue));
}
