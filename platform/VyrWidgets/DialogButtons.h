// The buttons at the foot of the kit's dialogs.
#pragma once

#include <QBoxLayout>
#include <QPushButton>

namespace StandIn {

inline QPushButton *dialogButton(const QString &text, bool primary, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setProperty("role", primary ? "primary" : "secondary");
    button->setMinimumWidth(86);
    button->setFixedHeight(28);
    // Qt would otherwise make a button in a dialog an auto-default one, which Enter can press.
    button->setAutoDefault(false);
    return button;
}

// Cancel is added first and so stands before Ok, after a stretch that takes the spare width. The
// caller must put the returned row into a layout, as nothing owns it yet. Both handlers are tied
// to parent and stop being called once it is destroyed.
template<typename Accept, typename Reject>
QBoxLayout *okCancelRow(QWidget *parent, Accept accept, Reject reject)
{
    QPushButton *cancel = dialogButton(QStringLiteral("Cancel"), false, parent);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, parent, reject);
    QPushButton *ok = dialogButton(QStringLiteral("Ok"), true, parent);
    ok->setObjectName(QStringLiteral("okButton"));
    QObject::connect(ok, &QPushButton::clicked, parent, accept);

    auto *row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(10);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(ok);
    return row;
}

} // namespace StandIn
