#include "Editors.h"

#include "Text.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegExpValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace {

// Whether a line edit with that much room left would cut a character of the text: it takes the units that fit.
bool cutsCharacter(const QString &text, int room)
{
    return room >= 0 && room < text.size() && cutToLength(text, room).size() < room;
}

// Whether a line edit types the key's text: what can be shown, where Ctrl does not make the key a shortcut.
bool typesText(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    if (const Qt::KeyboardModifiers modifiers = key->modifiers();
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Stands before the line edit's own handling of each way that text comes in: keys, an input method, the middle button
// and a drop. (The module's length-limited editors have no context menu.) Where the room left would cut a character,
// it lets in the whole characters that fit instead, and nothing when not even the first one does.
class WholeCharacters : public QObject
{
public:
    explicit WholeCharacters(QLineEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit || !looksAt(event->type()) || m_forwarding || m_edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent *>(event));
        case QEvent::InputMethod: {
            auto *input = static_cast<QInputMethodEvent *>(event);
            fitCommit(input);
            m_composition = input->preeditString();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            return mouse->button() == Qt::MiddleButton && pasteSelectionWhole(mouse->pos());
        }
        case QEvent::Drop:
            return dropWhole(static_cast<QDropEvent *>(event));
        default:
            forgetEndedComposition(event);
            return false;
        }
    }

private:
    // Only these are looked at: others also come while the line edit is being destroyed.
    static bool looksAt(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
        case QEvent::FocusIn:
            return true;
        default:
            return false;
        }
    }

    // Beside the selection, where a middle-button paste and a drop go in.
    int roomLeft() const { return m_edit->maxLength() - m_edit->text().size(); }
    // What new text takes the place of. An input method can leave a selection that ends past the text: the line edit
    // shows it, and lets Shift with the arrow keys grow it, but never takes it away.
    int selectionTakenAway() const
    {
        return m_edit->hasSelectedText() && m_edit->selectionEnd() <= m_edit->text().size() ? m_edit->selectionLength()
                                                                                            : 0;
    }
    // For text that replaces the selection, as typed and pasted text does.
    int room() const { return roomLeft() + selectionTakenAway(); }

    // The position that a click at that x lands on, counted in what the line edit lays out: the text with the
    // composition inside it.
    int positionAt(int x) const
    {
        // Only x counts, and a null point would ask for the cursor instead.
        return m_edit->inputMethodQuery(Qt::ImCursorPosition, QPointF(x, 1)).toInt();
    }

    // Where in the composition a click at that point lands, which the line edit then hands to the input method, or -1
    // beside it.
    int intoComposition(QPoint point) const
    {
        if (m_composition.isEmpty())
            return -1;
        const int into = positionAt(point.x()) - m_edit->cursorPosition();
        return into >= 0 && into <= m_composition.size() ? into : -1;
    }

    // The line edit ends a composition itself wherever it moves its cursor or selection, and takes it away whether
    // or not the input method answers its request to commit. The composition is forgotten before the line edit
    // handles the event, and what the input method sends while it does is taken as it comes.
    void forgetEndedComposition(const QEvent *event)
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_pressedAt = pressAt(static_cast<const QMouseEvent *>(event));
        if (m_composition.isEmpty())
            return;
        if (event->type() == QEvent::FocusIn ? endsComposition(static_cast<const QFocusEvent *>(event))
                                             : endsComposition(static_cast<const QMouseEvent *>(event)))
            m_composition.clear();
    }

    // A press of any button but the right one beside the composition, a double click of the left button anywhere,
    // and a move with the left button held off the position of the last press.
    bool endsComposition(const QMouseEvent *mouse) const
    {
        switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            return m_pressedAt && mouse->button() != Qt::RightButton && intoComposition(mouse->pos()) < 0;
        case QEvent::MouseButtonDblClick:
            return mouse->button() == Qt::LeftButton;
        case QEvent::MouseMove:
            return m_pressedAt && (mouse->buttons() & Qt::LeftButton)
                   && positionAt(*m_pressedAt) != positionAt(mouse->pos().x());
        default:
            return false;
        }
    }

    // Coming in with Tab, Shift+Tab or a shortcut, the line edit goes to the input mask's first blank, or else selects
    // all unless something is selected.
    bool endsComposition(const QFocusEvent *focus) const
    {
        const Qt::FocusReason reason = focus->reason();
        return (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
               && (!m_edit->inputMask().isEmpty() || !m_edit->hasSelectedText());
    }

    // Where a press went down, but none where it may start a drag of the selection instead: that moves nothing, and a
    // move then drags.
    std::optional<int> pressAt(const QMouseEvent *press) const
    {
        if (m_edit->dragEnabled() && m_edit->echoMode() == QLineEdit::Normal && m_edit->hasSelectedText()
            && press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier))
            return std::nullopt;
        return press->pos().x();
    }

    // A line edit keeps a paste apart from the typing on either side of it, so that undo takes the paste back alone. It
    // has no call that only parts two undo steps, but moving its cursor parts them, and so does clearing it, which
    // changes nothing when it is empty. Taking a selection away parts them as well. Both of the former would also end a
    // composition, which the line edit's own paste leaves alone, and a move would lose a selection that the line edit
    // keeps: there the paste joins the typing.
    void partUndoSteps() const
    {
        if (!m_composition.isEmpty() || m_edit->hasSelectedText())
            return;
        const QSignalBlocker unseen(m_edit);
        if (m_edit->text().isEmpty()) {
            m_edit->clear();
            return;
        }
        const int cursor = m_edit->cursorPosition();
        m_edit->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
        m_edit->setCursorPosition(cursor);
    }

    // As the line edit itself: a paste is an undo step of its own, and other text joins the typing.
    enum class Step { Own, WithTyping };

    // Answers whether it took the insert over from the line edit.
    bool insertWhole(const QString &text, Step step = Step::WithTyping)
    {
        const int room = this->room();
        if (!cutsCharacter(text, room))
            return false;
        if (const QString whole = cutToLength(text, room); !whole.isEmpty()) {
            if (step == Step::Own)
                partUndoSteps();
            m_edit->insert(whole);
            if (step == Step::Own)
                partUndoSteps();
        }
        return true;
    }

    bool keyPressed(QKeyEvent *key)
    {
        bool taken = false;
        if (key->matches(QKeySequence::Paste)) {
            // Where Ctrl+Shift+Insert is a paste key at all, it pastes the selection.
            const bool selection =
                key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            taken = insertWhole(
                QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard),
                Step::Own);
        } else if (typesText(key)) {
            taken = insertWhole(key->text());
        }
        if (taken)
            key->accept();
        return taken;
    }

    // The line edit takes the selection away first. Then it moves the cursor by the replacement's start, never before
    // the text, and takes the replacement away only where it ends inside the text.
    int roomForCommit(const QInputMethodEvent *input) const
    {
        int length = m_edit->text().size();
        int cursor = m_edit->cursorPosition();
        if (const int selected = selectionTakenAway()) {
            length -= selected;
            cursor = m_edit->selectionStart();
        }
        const int start = std::max(0, cursor + input->replacementStart());
        if (const int replaced = input->replacementLength(); replaced > 0 && start + replaced <= length)
            length -= replaced;
        return m_edit->maxLength() - length;
    }

    void fitCommit(QInputMethodEvent *input) const
    {
        const QString commit = input->commitString();
        if (const int room = roomForCommit(input); cutsCharacter(commit, room))
            input->setCommitString(cutToLength(commit, room), input->replacementStart(), input->replacementLength());
    }

    // The middle button pastes the selection at the cursor, and leaves what was selected. On the composition the line
    // edit hands the click to the input method instead. Where the paste would be cut, this does so too rather than
    // leave the click to the line edit: the composition may have been taken away meanwhile, by the program moving the
    // cursor, and the line edit would then paste through the middle of a character.
    bool pasteSelectionWhole(QPoint point)
    {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        if (!cutsCharacter(text, roomLeft()))
            return false;
        if (const int into = intoComposition(point); into >= 0) {
            QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, into);
            return true;
        }
        m_edit->deselect();
        insertWhole(text, Step::Own);
        return true;
    }

    // A drop goes in where it falls. The line edit then gets the whole characters in its place.
    bool dropWhole(QDropEvent *drop)
    {
        const QString text = drop->mimeData()->text();
        const int room = roomLeft();
        if (!cutsCharacter(text, room))
            return false;
        QMimeData whole;
        whole.setText(cutToLength(text, room));
        QDropEvent fitted(drop->posF(), drop->possibleActions(), &whole, drop->mouseButtons(),
                          drop->keyboardModifiers());
        fitted.setDropAction(drop->dropAction());
        {
            const QScopedValueRollback forwarding(m_forwarding, true);
            QCoreApplication::sendEvent(m_edit, &fitted);
        }
        drop->setDropAction(fitted.dropAction());
        drop->setAccepted(fitted.isAccepted());
        return true;
    }

    QLineEdit *const m_edit;
    QString m_composition;          // What an input method composes in the line edit, shown but not yet in its text.
    std::optional<int> m_pressedAt; // The x of the last press, as the line edit keeps it for a move.
    bool m_forwarding = false;
};

} // namespace

QCustomLineEdit *createPasswordEdit(QSize size, QWidget *parent)
{
    auto *edit = new QCustomLineEdit(parent);
    edit->setObjectName(QStringLiteral("customLineEdit"));
    edit->setFixedSize(size);
    edit->setEchoMode(QLineEdit::Password);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setStyleSheet(QStringLiteral("padding: 0px 30px 0px 12px;"));
    GlobalStyle::getInstance()->applyCurrentStyle(edit, QStringLiteral("QLineEdit_IMNormalInput"), false);
    return edit;
}

VyrCompleteLineEdit *createZoneEdit(QWidget *parent)
{
    auto *edit = new VyrCompleteLineEdit(parent);
    edit->setObjectName(QStringLiteral("zoneLineEdit"));
    edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[+]?[0-9]{0,4}")), edit));
    edit->setPrefix(QStringLiteral("+"));
    edit->setModel(VyrZoneModel::instance());
    edit->setDropdownEnable(true);
    edit->setDefaultCurrentRow(VyrZoneModel::instance()->defaultRow());
    edit->popup()->setItemDelegate(new VyrZoneItem(edit));
    edit->popup()->setStyleSheet(QStringLiteral("QAbstractItemView{background: #FFFFFF; border: none;}"));
    return edit;
}

void limitLength(QLineEdit *edit, int length)
{
    edit->setMaxLength(length);
    new WholeCharacters(edit);
}
