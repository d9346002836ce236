// Small helpers for building and painting widgets.
#pragma once

#include <QBoxLayout>

#include <initializer_list>
#include <variant>

QString loadStyleSheet(const QString &resourcePath); // Empty when the host lacks the resource.
void repolish(QWidget *widget);                      // After a property that a style sheet selects on has changed.

// Paints the shadow picture into the widget's margins. Call it from paintEvent().
void paintShadow(QWidget *widget, const QMargins &margins);

struct Stretch
{
};

// An entry of hbox() or vbox(): a widget, a layout, a gap in pixels or Stretch().
class BoxItem
{
public:
    BoxItem(QWidget *widget, Qt::Alignment alignment = {})
        : m_content(widget)
        , m_alignment(alignment)
    {
    }
    BoxItem(QLayout *layout)
        : m_content(layout)
    {
    }
    BoxItem(int gap)
        : m_content(gap)
    {
    }
    BoxItem(Stretch stretch)
        : m_content(stretch)
    {
    }

    void addTo(QBoxLayout *box) const;

private:
    std::variant<QWidget *, QLayout *, int, Stretch> m_content;
    Qt::Alignment m_alignment;
};

// hbox({22, avatar, 12, {name, Qt::AlignTop}, Stretch(), buttons}): no margins and no spacing unless given.
QHBoxLayout *hbox(std::initializer_list<BoxItem> items, const QMargins &margins = {}, int spacing = 0);
QVBoxLayout *vbox(std::initializer_list<BoxItem> items, const QMargins &margins = {}, int spacing = 0);

// A plain widget around the layout.
QWidget *widgetWith(QLayout *layout, QWidget *parent, const char *objectName = nullptr);
