/*
 * Lets the user pick an avatar from a gallery of ready pictures or from a file on disk, and
 * previews it. Both routes end in choose(), which stores the picture with its address and redraws
 * the preview. The Ok and Cancel buttons only emit signals: the widget neither closes itself nor
 * checks that something was picked, so whoever handles Ok must look at the result of
 * getPixmapAndUrl().
 */
#include <MakeAvatar.h>
#include <VyrUtils.h>
#include <VyrWidgets.h>

#include "VyrWidgets/DialogButtons.h"
#include "world/Look.h"
#include "world/World.h"

#include <QFileDialog>
#include <QGridLayout>

namespace {
constexpr int PreviewSize = 200;
constexpr int GalleryColumns = 5;
} // namespace

MakeAvatarWidget::MakeAvatarWidget(QWidget *parent, AvatarType type)
    : QWidget(parent)
    , m_preview(new QLabel(QStringLiteral("Pick a picture"), this))
{
    setProperty("meeting", type == MeetingAvatar);
    m_preview->setObjectName(QStringLiteral("avatarPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFixedSize(PreviewSize, PreviewSize);

    QPushButton *browseButton = StandIn::dialogButton(QStringLiteral("Choose a file…"), false, this);
    connect(browseButton, &QPushButton::clicked, this, &MakeAvatarWidget::browse);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(browseButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(createGallery(type));
    layout->addStretch();
    layout->addLayout(StandIn::okCancelRow(
        this, [this] { emit clickBtnOk(); }, [this] { emit clickBtnCancel(); }));
}

bool MakeAvatarWidget::getPixmapAndUrl(QPixmap &pixmap, QUrl &url) const
{
    // An empty address means that nothing was picked or that the pick came without one, as a file
    // from disk does. Both arguments then stay as they were.
    if (m_url.isEmpty())
        return false;
    pixmap = m_pixmap;
    url = m_url;
    return true;
}

void MakeAvatarWidget::loadFile(const QString &path)
{
    // A file Qt cannot decode gives a null pixmap, and the earlier choice stays in place.
    if (const QPixmap picture(path); picture.isNull())
        SimpleMessagePopup::popupSimpleMessage(QStringLiteral("That file is not a picture"), this);
    else
        choose(picture, {});
}

QLayout *MakeAvatarWidget::createGallery(AvatarType type)
{
    auto *gallery = new QGridLayout;
    gallery->setAlignment(Qt::AlignCenter);
    gallery->setSpacing(20);
    for (int i = 0; i < StandIn::GallerySize; ++i) {
        auto *button = new VyrAvatarButton(this, false);
        button->setObjectName(QStringLiteral("galleryButton"));
        button->setFixedSize(72, 72);
        button->setCursor(Qt::PointingHandCursor);
        button->setAvatarPix(StandIn::galleryPicture(i));
        connect(button, &QPushButton::clicked, this, [this, button, type] {
            // Only a class avatar is published to get an address; for other types it stays empty.
            choose(button->avatar(), type == ClassAvatar ? StandIn::world().publish(button->avatar()) : QUrl());
        });
        // Fills row by row: with five columns, picture 7 lands in row 1, column 2.
        gallery->addWidget(button, i / GalleryColumns, i % GalleryColumns);
    }
    return gallery;
}

void MakeAvatarWidget::browse()
{
    auto *dialog = new QFileDialog(this, QStringLiteral("Choose a picture"), {},
                                   QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp)"));
    // open() returns at once, so the dialog has to outlive this method and delete itself on
    // closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &MakeAvatarWidget::loadFile);
    dialog->open();
}

void MakeAvatarWidget::choose(const QPixmap &pixmap, const QUrl &url)
{
    m_pixmap = pixmap;
    m_url = url;
    // Asks for physical pixels and then tags the ratio: at a ratio of 2, the 200-pixel label gets
    // a 400-pixel picture that still takes up 200.
    QPixmap preview = ImageOp::magicAvatarSvg(pixmap, m_preview->size() * devicePixelRatioF());
    preview.setDevicePixelRatio(devicePixelRatioF());
    m_preview->setPixmap(preview);
}
