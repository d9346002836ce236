#include "Editors.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QRegExpValidator>

QCustomLineEdit *createPasswordEdit(QSize size, QWidget *parent)
{
    auto *edit = new QCustomLineEdit(parent);
    edit->setObjectName(QStringLiteral("customLineEdit"));
    edit->setFixedSize(size);
    edit->setEchoMode(QLineEdit::Password);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setStyleSheet(QStringLiteral("padding: 0px 30px 0px 12px;"));
    GlobalStyle::getInstance()->applyCurrentStyle(edit, QStringLiteral("QLineEdit_IMNormalInput"), false);
    return edit;
}

VyrCompleteLineEdit *createZoneEdit(QWidget *parent)
{
    auto *edit = new VyrCompleteLineEdit(parent);
    edit->setObjectName(QStringLiteral("zoneLineEdit"));
    edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[+]?[0-9]{0,4}")), edit));
    edit->setPrefix(QStringLiteral("+"));
    edit->setModel(VyrZoneModel::instance());
    edit->setDropdownEnable(true);
    edit->setDefaultCurrentRow(VyrZoneModel::instance()->defaultRow());
    edit->popup()->setItemDelegate(new VyrZoneItem(edit));
    edit->popup()->setStyleSheet(QStringLiteral("QAbstractItemView{background: #FFFFFF; border: none;}"));
    return edit;
}
