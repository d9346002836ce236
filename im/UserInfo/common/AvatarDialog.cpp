/*
 * Runs the picture picker inside a modal dialog that the picker's own two buttons end, and copies
 * the choice out before runDialog deletes the dialog.
 */
#include "AvatarDialog.h"

#include "Dialogs.h"

#include <VyrWidgets.h>

#include <QBuffer>

QByteArray PickedAvatar::png() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return buffer.data();
}

std::optional<PickedAvatar> pickAvatar(QObject *owner, QWidget *parent, MakeAvatarWidget::AvatarType type,
                                       const QString &title)
{
    auto *picker = new MakeAvatarWidget(nullptr, type);
    auto *dialog = new VyrCustomNormalDialog(parent);
    dialog->setTitleTextFontSize(16);
    dialog->setCenterWidget(picker, true);
    dialog->setTitleText(title);
    dialog->setFixedSize(628, 595);
    QObject::connect(picker, &MakeAvatarWidget::clickBtnOk, dialog, &QDialog::accept);
    QObject::connect(picker, &MakeAvatarWidget::clickBtnCancel, dialog, &QDialog::reject);

    std::optional<PickedAvatar> picked;
    // Runs only on acceptance with the owner alive; otherwise picked stays empty. Without a
    // ready-made picture the whole record is replaced, which leaves the url empty.
    runDialog(owner, dialog, [&] {
        picked.emplace();
        if (!picker->getPixmapAndUrl(picked->pixmap, picked->url))
            picked = PickedAvatar{picker->getPixmap(), {}};
    });
    return picked;
}
