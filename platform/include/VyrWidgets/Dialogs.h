// The kit's windows: dialog hosts, the message box, menus, short notices and the busy spinner.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>

#include <optional>

class QAbstractButton;
class QBoxLayout;
class QLabel;

// A frameless dialog with a title bar around one centre widget. It ends when that widget closes, and follows the
// widget's size unless it was given a fixed one.
class VyrCustomNormalDialog : public QDialog
{
    Q_OBJECT

public:
    enum Type { Normal = 0, Compact = 2 };

    explicit VyrCustomNormalDialog(QWidget *parent, Qt::WindowFlags flags = {});
    VyrCustomNormalDialog(Type type, QWidget *parent, Qt::WindowFlags flags = {});

    void setCenterWidget(QWidget *widget, bool fill); // Takes ownership.
    void setTitleText(const QString &title);
    void setTitleTextFontSize(int pixelSize);
    void setTitleVisible(bool visible); // The close button stays.
    void setCurrentFixSize(int width, int height);
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_title;
    QBoxLayout *m_layout;
};

class VyrDialog : public VyrCustomNormalDialog
{
    Q_OBJECT

public:
    VyrDialog(QWidget *content, const QString &title, bool resizable, bool modal, QWidget *parent);
};

// Its text is always rich text. Every way of closing it counts as a button: Escape is Cancel, No or Ok.
class VyrMessageBox : public VyrCustomNormalDialog
{
    Q_OBJECT

public:
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;
    static constexpr auto NoButton = QMessageBox::NoButton;
    static constexpr auto Ok = QMessageBox::Ok;
    static constexpr auto Cancel = QMessageBox::Cancel;
    static constexpr auto Yes = QMessageBox::Yes;
    static constexpr auto No = QMessageBox::No;
    enum Theme { ThemeGreen = 1 };

    VyrMessageBox(QWidget *parent, Theme theme, const QString &title, const QString &text, StandardButtons buttons,
                  StandardButton defaultButton);

    QAbstractButton *button(StandardButton which) const { return m_buttons.value(which); }
    void done(int result) override;

signals:
    void buttonClicked(QMessageBox::StandardButton button);

protected:
    QMetaObject::Connection m_connection;

private:
    QMap<StandardButton, QAbstractButton *> m_buttons;
    StandardButton m_escapeButton = Ok;
    bool m_answered = false;
};

class VyrMenuEx : public QMenu
{
    Q_OBJECT

public:
    VyrMenuEx(bool dark, QWidget *parent);
};

class SimpleMessagePopup
{
public:
    static void popupSimpleMessage(const QString &text, int msecs, QWidget *parent);
    static void popupSimpleMessage(const QString &text, QWidget *parent);
};

class QCustomToolTip
{
public:
    static void showText(const QPoint &globalPos, const QString &text, QWidget *widget, int msecs, bool bordered,
                         const QMargins &margins, const QColor &background, const QColor &textColor);
};

class WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT

public:
    WaitingSpinnerWidget(QWidget *parent, bool centered, bool blockParent);

    void setText(const QString &text, bool bold);
    void setInnerRadius(int radius) { m_innerRadius = radius; }
    void setLineLength(int length) { m_lineLength = length; }
    void setLineWidth(int width) { m_lineWidth = width; }
    void setBorderRaius(qreal radius) { m_borderRadius = radius; }
    void setOpacity(qreal opacity) { m_opacity = opacity; }
    QString text() const { return m_text; }

    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_frameTimer;
    QElapsedTimer m_elapsed;
    QString m_text;
    int m_innerRadius = 8;
    int m_lineLength = 8;
    int m_lineWidth = 3;
    qreal m_borderRadius = 8;
    qreal m_opacity = 0.7;
};

// Lets a frameless window be dragged by its top band.
class Movable : public QObject
{
    Q_OBJECT

public:
    enum MoveType { MoveByTopBand = 2 };

    Movable(QWidget *window, MoveType type);

    void setMoveTriggerArea(int height) { m_bandHeight = height; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_bandHeight = 0;
    std::optional<QPoint> m_grip;
};
