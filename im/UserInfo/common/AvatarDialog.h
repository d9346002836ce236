// The "Set Profile Photo" dialog of the own cards and the group panels.
#pragma once

#include <MakeAvatar.h>

#include <optional>

struct PickedAvatar
{
    QByteArray png() const;

    QPixmap pixmap; // Null when the dialog was accepted with nothing chosen.
    QUrl url;       // Only for a ready-made picture.
};

// Empty when the user cancelled or the owner died under the dialog.
std::optional<PickedAvatar> pickAvatar(QObject *owner, QWidget *parent, MakeAvatarWidget::AvatarType type,
                                       const QString &title);
