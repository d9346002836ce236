#pragma once

#include <QRegExpValidator>
#include <QWidget>

class QCustomLineEdit;
class QPushButton;
class QToolButton;

namespace VyrEngine {
class WebProxyEngine;
}

// Refuses a keystroke that would make the password impossible, and names the broken rule in a tip above the field.
class PasswdRegExValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    PasswdRegExValidator(QWidget *edit, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    static QString ruleText(int rule);

    QWidget *const m_edit;
};

// The panel in which the signed-in user changes the password. It closes itself once the service has accepted it.
class ModifyPasswdWidget : public QWidget
{
    Q_OBJECT

public:
    // Blocks until the dialog has closed, and anything may die meanwhile.
    static void showModifyPasswdWidget(QWidget *parent);

    explicit ModifyPasswdWidget(QWidget *parent = nullptr);

private slots:
    void okBtnClickSlot();
    void changePasswordSlot(int networkError, int errnoValue, const QString &responseInfo);
    void on_hideOldPwdSlot();
    void on_hideNew1PwdSlot();
    void on_hideNew2PwdSlot();
    void updateOkButtonState();

private:
    void initUi();
    QCustomLineEdit *createCustomLineEdit(const QString &placeholder);
    QToolButton *createEyeButton(int y, void (ModifyPasswdWidget::*slot)());
    static QString ruleText(int rule);

    QCustomLineEdit *m_oldPwdEdit = nullptr;
    QCustomLineEdit *m_new1PwdEdit = nullptr;
    QCustomLineEdit *m_new2PwdEdit = nullptr;
    QPushButton *m_okBtn = nullptr;
    QToolButton *m_oldPwdEye = nullptr;
    QToolButton *m_new1PwdEye = nullptr;
    QToolButton *m_new2PwdEye = nullptr;
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
};
