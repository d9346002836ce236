// The picture picker of the "Set Profile Photo" dialog.
#pragma once

#include <QPixmap>
#include <QUrl>
#include <QWidget>

class QLabel;

class MakeAvatarWidget : public QWidget
{
    Q_OBJECT

public:
    enum AvatarType { UserAvatar = 0, MeetingAvatar = 1, ClassAvatar = 2 };

    MakeAvatarWidget(QWidget *parent, AvatarType type);

    QPixmap getPixmap() const { return m_pixmap; }          // Null while nothing is chosen.
    bool getPixmapAndUrl(QPixmap &pixmap, QUrl &url) const; // True for a ready-made class picture only.
    void loadFile(const QString &path);

signals:
    void clickBtnOk();
    void clickBtnCancel();

private:
    QLayout *createGallery(AvatarType type);
    void browse();
    void choose(const QPixmap &pixmap, const QUrl &url);

    QLabel *m_preview;
    QPixmap m_pixmap;
    QUrl m_url;
};
