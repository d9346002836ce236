/*
 * Builds the lists in which the user picks chats or people. Both pickers get their list and
 * buttons from buildPicker() and fill it through addRow(), which keeps an id under IdRole; that
 * id, not the row text, identifies the choice. The share tool stores a ClusterID there and runs
 * its own modal dialog, while ContactsSelectWidget stores a bare uid, signals Ok or Cancel and
 * leaves the result to getSelectedUsers().
 */
#include <VyrCommon.h>
#include <VyrCoreEngine.h>
#include <VyrUtils.h>
#include <VyrWidgets.h>

#include "VyrWidgets/DialogButtons.h"
#include "world/World.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPointer>

using namespace VyrEngine;
using StandIn::world;

namespace {

constexpr int IdRole = Qt::UserRole;

// A list in which a click picks or drops a row, above Cancel and Ok.
template<typename Accept, typename Reject>
QListWidget *buildPicker(QWidget *page, Accept accept, Reject reject)
{
    auto *list = new QListWidget(page);
    list->setObjectName(QStringLiteral("pickerList"));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setIconSize({28, 28});
    list->setUniformItemSizes(true);
    list->setFixedSize(320, 300);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 4, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(list);
    layout->addLayout(StandIn::okCancelRow(page, accept, reject));
    return list;
}

void addRow(QListWidget *list, const QString &name, const QPixmap &avatar, const QVariant &id)
{
    QIcon icon;
    const QPixmap round = ImageOp::magicAvatarSvg(avatar, list->iconSize() * list->devicePixelRatioF());
    icon.addPixmap(round, QIcon::Normal);
    // Qt would otherwise derive the selected icon by tinting the normal one, so the same pixmap is
    // set for both modes.
    icon.addPixmap(round, QIcon::Selected);
    (new QListWidgetItem(icon, name, list))->setData(IdRole, id);
}

void addPerson(QListWidget *list, quint64 uid, const QVariant &id)
{
    addRow(list, ContactsEngine::instance()->getUserDisplayName(uid, 0), AvatarManager::instance().getUserAvatar(uid),
           id);
}

void addChats(QListWidget *list)
{
    for (const ClusterID &id : world().clusterIds()) {
        // A single chat is shown as the other person, whose uid is the chat's own id. A group is
        // listed only if isValid() holds for the signed-in user.
        if (id.type() == ClusterTypeSingle) {
            addPerson(list, id.id(), QVariant::fromValue(id));
        } else if (world().record(id)->isValid(world().self)) {
            const QString name = ContactsEngine::instance()->getClusterDisplayName(id, list->fontMetrics(), 240);
            addRow(list, name, AvatarManager::instance().getClusterAvatar(id, false), QVariant::fromValue(id));
        }
    }
}

} // namespace

void ShareToChatTool::shareNoAttachChatMsg(ChatMsgType type, const QString &content, const QString & /*note*/,
                                           const std::vector<quint64> & /*mentioned*/,
                                           const std::vector<quint64> & /*hiddenFrom*/, QWidget *parent)
{
    // This request has an empty callback; the cards themselves go out below, once chats have been
    // chosen.
    world().change("shareNoAttachChatMsg", {int(type), content}, [] {});

    auto *page = new QWidget;
    // A guarded pointer, because the parent can destroy the dialog while exec() runs its nested
    // event loop. The pointer is then null and the delete at the end does nothing.
    const QPointer dialog(new VyrDialog(page, QStringLiteral("Share to"), false, true, parent));
    QListWidget *list = buildPicker(
        page, [dialog] { dialog->accept(); }, [dialog] { dialog->reject(); });
    addChats(list);
    auto *okButton = page->findChild<QPushButton *>(QStringLiteral("okButton"));
    // No row is selected yet and the selection signal has not fired, so the initial state must be
    // set by hand.
    okButton->setEnabled(false);
    QObject::connect(list, &QListWidget::itemSelectionChanged, okButton,
                     [list, okButton] { okButton->setEnabled(!list->selectedItems().isEmpty()); });

    if (dialog->exec() == QDialog::Accepted) {
        for (const QListWidgetItem *chat : list->selectedItems()) {
            // Sends one request per chosen chat. The name is copied into the callback, as the row
            // goes away with the dialog.
            world().change("sendCard", {chat->data(IdRole), int(type), content}, [name = chat->text(), content] {
                emit world().leftTheClient(QStringLiteral("Shared to %1: %2").arg(name, content));
            });
        }
    }
    delete dialog;
}

ContactsSelectWidget::ContactsSelectWidget(SelectWidgetModel model, const ClusterID & /*id*/, bool singleChoice,
                                           QWidget *parent)
    : QWidget(parent)
    , m_list(buildPicker(
          this, [this] { emit clickBtnOk(); }, [this] { emit clickBtnCancel(); }))
{
    setProperty("meeting", true);
    if (singleChoice)
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // AddMembers fills the list by itself, with the friends in ascending uid order. For other
    // models the list stays empty until setSingleUsers() is called.
    if (model == AddMembers) {
        std::vector<quint64> friends(world().friends.cbegin(), world().friends.cend());
        std::sort(friends.begin(), friends.end());
        setSingleUsers(friends);
    }
}

// Makes matching rows impossible to select. It works on the rows present now, so call it after
// setSingleUsers(), which rebuilds them with default flags.
void ContactsSelectWidget::setDisableUsers(const std::vector<quint64> &users)
{
    const QSet<quint64> disabled(users.begin(), users.end());
    for (int row = 0; row < m_list->count(); ++row) {
        if (QListWidgetItem *item = m_list->item(row); disabled.contains(item->data(IdRole).toULongLong()))
            item->setFlags(Qt::NoItemFlags);
    }
}

void ContactsSelectWidget::setSingleUsers(const std::vector<quint64> &users)
{
    // The new users replace the old rows, and any selection is lost with them.
    m_list->clear();
    for (const quint64 uid : users)
        addPerson(m_list, uid, uid);
}

void ContactsSelectWidget::clearSingleUsers()
{
    m_list->clear();
}

std::vector<quint64> ContactsSelectWidget::getSelectedUsers() const
{
    std::vector<quint64> users;
    for (const QListWidgetItem *item : m_list->selectedItems())
        users.push_back(item->data(IdRole).toULongLong());
    return users;
}
