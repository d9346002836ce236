// The kit's labels, avatars and buttons.
#pragma once

#include <QLabel>
#include <QPushButton>

// Plain text that wraps at words, or inside one that is wider than the label.
class VyrPlainTextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VyrPlainTextLabel(QWidget *parent = nullptr);

    void setPlainText(const QString &text) { setText(text); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual QStringList lines(int width) const;
    virtual QColor textColor() const;
};

// Up to three lines of plain text that can be clicked. It paints no ground, whatever its style sheet says.
class VyrBriefLabel : public VyrPlainTextLabel
{
    Q_OBJECT

public:
    explicit VyrBriefLabel(QWidget *parent = nullptr);

    void setPlaceholderText(const QString &text);
    QString placeholderText() const { return m_placeholder; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setDisableEdit(bool disable); // No clicks at all.
    void setTextColor(const QColor &color);
    void setFontSize(int pixelSize);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QStringList lines(int width) const override;
    QColor textColor() const override;

private:
    QString m_placeholder;
    QColor m_color{0x33, 0x33, 0x33};
    bool m_readOnly = false;
    bool m_clickable = true;
};

// A frame around a wrapping label.
class WrapLabel : public QWidget
{
    Q_OBJECT

public:
    explicit WrapLabel(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QString text() const { return m_label->text(); }
    void setText(const QString &text) { m_label->setText(text); }
    void clear() { m_label->clear(); }
    void setTextFormat(Qt::TextFormat format) { m_label->setTextFormat(format); }
    void setAlignment(Qt::Alignment alignment) { m_label->setAlignment(alignment); }

private:
    QLabel *m_label;
};

// A label whose rich text may hold SVG pictures.
class SvgLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// An avatar that is a button. In edit mode it shows a camera under the mouse.
class VyrAvatarButton : public QPushButton
{
    Q_OBJECT

public:
    VyrAvatarButton(QWidget *parent, bool edit);

    void setAvatarPix(const QPixmap &avatar);
    void setRoundedRectAvatarPix(const QPixmap &avatar);
    QPixmap avatar() const { return m_avatar; }
    void setIsEdit(bool edit);
    bool isEdit() const { return m_edit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_avatar;
    bool m_round = true;
    bool m_edit = false;
};

class VyrProfilePhotoWidget : public VyrAvatarButton
{
    Q_OBJECT

public:
    explicit VyrProfilePhotoWidget(QWidget *parent = nullptr);

    void setCurrentImageSize(int width, int height) { setFixedSize(width, height); }
    void setCurrentPixmap(const QPixmap &photo, bool square);
    void setEditable(bool editable) { setIsEdit(editable); }

signals:
    void clickedImage(); // Only while editable.
};

class VyrTabButton : public QPushButton
{
    Q_OBJECT

public:
    explicit VyrTabButton(QWidget *parent = nullptr);

    void setEnableFontBoldChange(bool enable) { m_boldWhenChecked = enable; }
    void setUnderLineSize(QSize size, bool rounded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_underline{24, 2};
    bool m_rounded = false;
    bool m_boldWhenChecked = true;
};
