/*
 * Shows a stored alias cut to the length limit, and hands an edit out at most once, because each
 * way through takeEdit() after its first check sets the text anew and so clears the modified
 * state.
 */
#include "AliasEdit.h"

#include "common/Editors.h"
#include "common/Text.h"
#include "common/UserInfoGlobal.h"

AliasEdit::AliasEdit(const QString &hint, const QString &prompt, QWidget *parent)
    : VyrTextLineEdit(parent)
{
    setEnableEmpty(true);
    limitLength(this, MaxAliasLength);
    setIcon(QStringLiteral(":/im/images/userinfo/edit_normal.svg"),
            QStringLiteral(":/im/images/userinfo/edit_pressed.svg"));
    setPlaceholderText(hint);
    connect(this, &VyrTextLineEdit::focusIn, this, [this, prompt] { setPlaceholderText(prompt); });
    connect(this, &VyrTextLineEdit::focusOut, this, [this, hint] { setPlaceholderText(hint); });
}

void AliasEdit::showAlias(const QString &stored)
{
    if (!isModified())
        setText(cutToLength(stored, maxLength()));
}

std::optional<QString> AliasEdit::takeEdit(const QString &stored)
{
    if (!isModified())
        return std::nullopt;
    const QString alias = text().simplified();
    // The typed text is compared after simplified(), so "Ann " over a stored "Ann" saves nothing.
    // Clearing a stored alias does count as a change, and answers an empty string.
    if (isReadOnly() || alias == stored || showsStored(this, stored)) {
        setText(cutToLength(stored, maxLength()));
        return std::nullopt;
    }
    setText(text()); // Unlike setModified(), this also drops the undo history that isModified() counts in.
    return alias;
}
