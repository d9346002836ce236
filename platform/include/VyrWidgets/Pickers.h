// The kit's editors with a drop-down: combo boxes, the date editor and the telephone zone picker.
#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

class QAbstractButton;
class QListView;

class QCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    QCustomComboBox(QWidget *parent, bool ignoreWheel);

    void setPopupWidth(int width);
    void setPopupOffset(QPoint offset) { m_popupOffset = offset; }
    void setEnableClickLineEdit(bool enable) { m_clickOpens = enable; } // A click on the text opens the list.
    void showPopup() override;

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPoint m_popupOffset;
    bool m_ignoreWheel;
    bool m_clickOpens = false;
};

// A row of a drop-down list.
class QCustomComboBoxItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class VyrLocationSelector : public QCustomComboBox
{
    Q_OBJECT

public:
    explicit VyrLocationSelector(QWidget *parent = nullptr);

    void setCurrentLocation(const QString &code);
    QString getCurrentLocationCode() const;
    void showPopup() override;
    void hidePopup() override;

signals:
    void signalShowPop();
    void signalHidePop();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool m_popupShown = false;
    bool m_hiding = false;
};

// A date typed as yyyy-MM-dd or picked from a calendar. It can hold no date; only a nullable one lets the user
// empty it.
class VyrDateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VyrDateEdit(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    void setNullable(bool nullable) { m_nullable = nullable; }
    void setMinimumDate(QDate date) { m_minimum = date; }
    void setMaximumDate(QDate date) { m_maximum = date; }

signals:
    void dateChanged(QDate date);

private:
    void readTypedDate(const QString &text);
    void storeDate(QDate date);
    void showCalendar();

    QDate m_date;
    QDate m_minimum{100, 1, 1};
    QDate m_maximum{9999, 12, 31};
    bool m_nullable = false;
};

// The telephone zones: the region's name for display, its number under Qt::UserRole.
class VyrZoneModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static VyrZoneModel *instance();

    int defaultRow() const { return 0; }

private:
    explicit VyrZoneModel(QObject *parent);
};

class VyrZoneItem : public QCustomComboBoxItem
{
    Q_OBJECT

public:
    explicit VyrZoneItem(QObject *parent = nullptr)
        : QCustomComboBoxItem(parent)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A line edit with a drop-down list, whose chosen row puts the prefix and its Qt::UserRole value into the edit.
class VyrCompleteLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VyrCompleteLineEdit(QWidget *parent = nullptr);

    void setPrefix(const QString &prefix) { m_prefix = prefix; }
    void setModel(QAbstractItemModel *model);
    void setDefaultCurrentRow(int row);
    void setDropdownEnable(bool enable);
    void setDropdownIcon(const QString &normal, const QString &hover);
    void setMaxVisibleItems(int count) { m_maxVisibleItems = count; }
    void setPopupSize(QSize size) { m_popupSize = size; }
    void setPopupOffset(QPoint offset) { m_popupOffset = offset; }
    QAbstractItemView *popup() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPopup();

    QAbstractButton *m_dropdownButton;
    QMenu *m_popupWindow;
    QListView *m_list;
    QString m_prefix;
    QSize m_popupSize{200, 200};
    QPoint m_popupOffset;
    int m_maxVisibleItems = 8;
};
