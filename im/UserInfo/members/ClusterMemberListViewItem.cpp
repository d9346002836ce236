/*
 * Draws the rows of a class's member list and runs the in-place editor of the class alias. The
 * view calls paint() for each row; createEditor() notes the edited row in m_editingIndex, and
 * paint() then leaves that row's name out until destroyEditor() clears the note. An alias travels
 * from the member into the line edit in setEditorData(), and back to the model in setModelData().
 * The line edit's modified flag ties these together: it guards typed text against a refill and
 * decides whether a commit sends anything.
 */
#include "ClusterMemberListViewItem.h"

#include "MemberRoles.h"
#include "RowPainting.h"
#include "common/Editors.h"
#include "common/Text.h"
#include "common/UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QPainter>

namespace {

// These have no alpha byte. QColor's constructor from a QRgb ignores alpha and makes them opaque,
// so they must not be read with QColor::fromRgba().
constexpr QRgb EditingColor = 0xFFFFFF;
constexpr QRgb SelectedColor = 0xE4E4E4;
constexpr QRgb HoverColor = 0xF0F0F0;
constexpr QRgb NameColor = 0x111111;
constexpr QRgb MatchColor = 0x009265;

constexpr int NameLeft = 35;
constexpr QSize EditorSize(182, 22);

// The first match wins: an edited row stays white although it is usually selected too, and
// selection hides hovering.
QColor backgroundColor(QStyle::State state, bool editing)
{
    if (editing)
        return EditingColor;
    if (state.testFlag(QStyle::State_Selected))
        return SelectedColor;
    return state.testFlag(QStyle::State_MouseOver) ? QColor(HoverColor) : Qt::white;
}

Qt::Edges listEdges(const QModelIndex &index)
{
    // The last row is the one without a next sibling. Of three rows, row 0 gets the top edge and
    // row 2 the bottom one; a single row gets both.
    Qt::Edges edges;
    edges.setFlag(Qt::TopEdge, index.row() == 0);
    edges.setFlag(Qt::BottomEdge, !index.siblingAtRow(index.row() + 1).isValid());
    return edges;
}

// A style sheet's text colour also goes to the placeholder, which then looks like an alias.
void greyPlaceholder(QLineEdit *editor)
{
    // Applies the style sheet now. If that happened later, its text colour would replace the grey
    // set here.
    editor->ensurePolished();
    QPalette palette = editor->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0x999999));
    editor->setPalette(palette);
}

} // namespace

ClusterMemberListViewItem::ClusterMemberListViewItem(AbstractItemViewTooltiper *tooltiper, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_tooltiper(tooltiper)
{
    // A persistent editor is committed once more when its closing takes the focus away. That would send an alias
    // twice after Return, and send one after Escape.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [](QWidget *editor) {
        // setModelData() ignores an unmodified editor, which stops the second commit. Connected in
        // the constructor, this runs before any slot that is connected to closeEditor later, so
        // the flag is already clear when the view's owner closes the editor.
        if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
            lineEdit->setModified(false);
    });
}

void ClusterMemberListViewItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // Comes before paintName(), which hands the same tooltiper to fitMemberName() for this row.
    if (m_tooltiper)
        m_tooltiper->resetTooltip(index);

    // The noted index is persistent, so it follows its row when others are inserted or removed,
    // and turns invalid when the row goes.
    const bool editing =
        (m_editingIndex.isValid() && m_editingIndex == index) || option.state.testFlag(QStyle::State_Editing);
    RowPainting::fillBackground(painter, option.rect, backgroundColor(option.state, editing), listEdges(index));

    const auto member = memberAt(index);
    // A row that holds no member gets its background and nothing else.
    if (!member)
        return;

    // A row of 32 pixels leaves a box 24 high, so the avatar's area is 24 by 24.
    const QRect box = option.rect.adjusted(4, 4, -4, -4);
    RowPainting::drawAvatar(painter, QRect(box.left() + 5, box.top(), 24, box.height()), member->id());
    if (!editing)
        paintName(painter, box, *member, index);
    if (member->isMute()) {
        // Centres a mark 14 high: in a box of 24 the inset is 5. The mark is 22 - 10 = 12 wide and
        // ends 10 pixels before the box's right edge.
        const int inset = (box.height() - 14) / 2;
        RowPainting::drawMark(painter, box.adjusted(box.width() - 22, inset, -10, -inset),
                              QStringLiteral(":/chat/images/chat/mute_status.svg"));
    }
}

void ClusterMemberListViewItem::paintName(QPainter *painter, const QRect &box,
                                          const VyrEngine::ClusterMemberInfo &member, const QModelIndex &index) const
{
    const int nameRight = member.isMute() ? 26 : 19; // A cut name stays clear of the mute mark.
    const RowPainting::NameLine line(painter, box, NameLeft, nameRight, m_fontPixelSize);
    const QString name = line.fitMemberName(member.id(), index, m_tooltiper);
    // Without a filter text there is nothing to highlight, and the name is drawn in one colour.
    if (index.data(FilterTextRole).toString().isEmpty()) {
        line.draw(name, NameColor);
        return;
    }

    QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
    textOption.setWrapMode(QTextOption::WordWrap);
    textOption.setTextDirection(Qt::LeftToRight);
    painter->setPen(MatchColor);
    // The positions under MatchRole come from shownPostionString(), which prefers those in the
    // alias, as that is the name a row shows.
    VyrUtils::highlight(painter, line.rect(), index.data(MatchRole).toString(), MatchColor, NameColor, textOption,
                        painter->font(), name, line.rect().width(), 1, 0);
}

QSize ClusterMemberListViewItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex & /*index*/) const
{
    return {option.rect.width(), RowHeight};
}

QWidget *ClusterMemberListViewItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    // The base class picks the widget by the type of the row's edit data, a line edit for a
    // string. Any other widget is deleted at once, since it would otherwise stay behind as a child
    // of the parent.
    QWidget *stockEditor = QStyledItemDelegate::createEditor(parent, option, index);
    auto *editor = qobject_cast<QLineEdit *>(stockEditor);
    if (!editor) {
        delete stockEditor;
        return nullptr;
    }

    limitLength(editor, MaxAliasLength);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setPlaceholderText(tr("Please enter class alias"));
    editor->setStyleSheet(QStringLiteral("QLineEdit{background: #FFFFFF;border: 1px solid rgba(231,230,231,1);"
                                         "border-radius: 3px;color: #111111;font-size: %1px;}")
                              .arg(m_fontPixelSize));
    // Has to follow setStyleSheet(), whose colour it corrects for the placeholder.
    greyPlaceholder(editor);
    // The stock editor grows with its text.
    connect(editor, &QLineEdit::textChanged, this, [editor] { editor->resize(EditorSize.width(), editor->height()); });
    // From here on paint() leaves the name to the editor that covers it.
    m_editingIndex = index;
    return editor;
}

void ClusterMemberListViewItem::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (m_editingIndex == index) // Another row's editor may have opened already.
        m_editingIndex = QPersistentModelIndex();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void ClusterMemberListViewItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Also called when the row changes under the editor, say for a new avatar: what was typed stays.
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    // setText() clears the modified flag, so a prefilled text counts as untouched until the user
    // types.
    if (!lineEdit || lineEdit->isModified())
        return;
    if (const auto member = memberAt(index); member && !member->nickname().isEmpty())
        lineEdit->setText(cutToLength(member->nickname(), lineEdit->maxLength()));
    // Opening a persistent editor does not give it the focus, so it is taken here.
    lineEdit->setFocus();
}

void ClusterMemberListViewItem::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // An untouched text can still differ from the alias: the editor cuts a long one.
    const auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit || !lineEdit->isModified())
        return;
    // Trims the ends and joins inner runs of white space: "  Ann   B " becomes "Ann B". An emptied
    // field gives an empty alias, which is compared like any other.
    const QString alias = lineEdit->text().simplified();
    // The answer of setData() is ignored, because the member list model returns false even for an
    // alias it has sent off.
    if (const auto member = memberAt(index);
        member && alias != member->nickname() && !showsStored(lineEdit, member->nickname()))
        model->setData(index, alias, Qt::EditRole);
}

void ClusterMemberListViewItem::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex & /*index*/) const
{
    const QRect &row = option.rect;
    // Taking the inset twice from the row keeps the editor centred for odd heights too: a row of
    // 32 gives inset 5 and height 22, a row of 33 gives inset 5 and height 23.
    const int inset = (row.height() - EditorSize.height()) / 2;
    editor->setGeometry(row.left() + NameLeft, row.top() + inset, EditorSize.width(), row.height() - 2 * inset);
}
