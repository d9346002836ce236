// The look that the real client would give the application.
#pragma once

#include <QPixmap>

namespace StandIn {

// Sets the style, the font and the application's style sheet. Call it once the QApplication exists.
void applyLook();

// A square picture with the name's initial on a ground chosen by the id.
QPixmap defaultAvatar(quint64 id, const QString &name);

constexpr int GallerySize = 10;
QPixmap galleryPicture(int index);

QString readResource(const QString &path);

} // namespace StandIn
