// The kit's text editors.
#pragma once

#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>

class QLabel;
class QToolButton;

// A text that is edited in place. It is as wide as its text, and elides it while it has no focus. Return ends the
// edit and Escape takes it back; both give up the focus.
class VyrTextLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VyrTextLineEdit(QWidget *parent = nullptr);

    void setEnableEmpty(bool enable) { m_emptyAllowed = enable; } // Whether Return ends an empty edit.
    void setIcon(const QString &normal, const QString &pressed);  // Shown beside a text that can be edited.

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void focusIn();
    void focusOut();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int iconWidth() const;

    QIcon m_normalIcon;
    QIcon m_pressedIcon;
    QString m_textBeforeEdit;
    bool m_emptyAllowed = false;
};

class VyrSearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VyrSearchLineEdit(QWidget *parent = nullptr);

    void setPlaceholderIcon(const QString &path, QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateDecorations();

    QToolButton *m_clearButton;
    QIcon m_icon;
    QSize m_iconSize;
};

class QCustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void focus(bool focused);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

class VyrPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    VyrPlainTextEdit(QWidget *parent, bool editable);
};

// The content of a dialog that edits a longer text. Read-only, it has no buttons.
class PopEditWidget : public QWidget
{
    Q_OBJECT

public:
    PopEditWidget(const QString &text, QWidget *parent);

    QString text() const;
    void setMaxLength(int length); // Limits typing; a longer text that was given stays whole.
    void setReadOnly(bool readOnly);

signals:
    void ok();
    void cancel();

private:
    void enforceMaxLength();

    QPlainTextEdit *m_edit;
    QWidget *m_footer;
    QLabel *m_counter;
    int m_maxLength = std::numeric_limits<int>::max();
    int m_lastLength;
};

class MeetingPopEditWidget : public PopEditWidget
{
    Q_OBJECT

public:
    MeetingPopEditWidget(const QString &text, QWidget *parent);
};
