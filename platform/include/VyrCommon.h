// What the client's modules share: the signal hub, the share and contact pickers, and the search framework.
#pragma once

#include "VyrCommonEngine.h"
#include "VyrSearchEngine.h"

#include <QWidget>

class QListWidget;

class ImSignalObject : public QObject
{
    Q_OBJECT

public:
    static ImSignalObject *instance();

signals:
    void selectedWith(const VyrEngine::ClusterID &id);
    void chatWith(const VyrEngine::ClusterID &id, bool bScroll, bool bOpenHomework, bool bCreateTempClassroom);
    void openClusterManagement();
    void openClusterJoinWidget(const VyrEngine::ClusterID &id, int page, bool fromClassroom, bool openToJoin);
    void menuSearchUserBySecretKey(const QString &key);
    void signalShowUserQRCodeWidget(int tab);
    void checkModifyPermissions(int errorNo, int networkError);
    void telephoneChanged();
    void contactMainWidgetWaitStart(const QString &text);
    void contactMainWidgetWaitStop();
};

class ShareToChatTool
{
public:
    static ShareToChatTool *instance();

    // Lets the user pick chats in a modal dialog and sends the content there.
    void shareNoAttachChatMsg(VyrEngine::ChatMsgType type, const QString &content, const QString &note,
                              const std::vector<quint64> &mentioned, const std::vector<quint64> &hiddenFrom,
                              QWidget *parent);
};

// Picks people: among the friends, or among those given to setSingleUsers().
class ContactsSelectWidget : public QWidget
{
    Q_OBJECT

public:
    enum SelectWidgetModel { AddMembers = 0, DeleteMembers = 4 };

    ContactsSelectWidget(SelectWidgetModel model, const VyrEngine::ClusterID &id, bool singleChoice, QWidget *parent);

    void setDisableUsers(const std::vector<quint64> &users);
    void setSingleUsers(const std::vector<quint64> &users);
    void clearSingleUsers();
    std::vector<quint64> getSelectedUsers() const;

signals:
    void clickBtnOk();
    void clickBtnCancel();

private:
    QListWidget *m_list;
};

class PrScrnHelper
{
public:
    static PrScrnHelper &instance();

    bool isCapturing() const;
};

// A node of a tree of search hits. It owns its children.
template<typename T>
class VyrSearchNode
{
public:
    explicit VyrSearchNode(T data = {})
        : m_data(std::move(data))
    {
    }
    ~VyrSearchNode() { qDeleteAll(m_children); }

    const T &getData() const { return m_data; }
    QVector<VyrSearchNode *> getChilds() const { return m_children; }
    void addNode(VyrSearchNode *node) { m_children.append(node); }
    void removeNode(VyrSearchNode *node)
    {
        if (m_children.removeOne(node))
            delete node;
    }

private:
    Q_DISABLE_COPY_MOVE(VyrSearchNode)

    T m_data;
    QVector<VyrSearchNode *> m_children;
};

template<typename T>
class VyrSearchDataBase
{
public:
    virtual ~VyrSearchDataBase() = default;

    // Searches the text into a fresh root before it returns.
    void setSearchUserData(const QString &text)
    {
        m_text = text;
        m_root = std::make_unique<VyrSearchNode<T>>();
        callbackSearchFunction(m_text, m_root.get());
    }

protected:
    virtual void callbackSearchFunction(const QString &key, VyrSearchNode<T> *root) = 0;

    QString searchText() const { return m_text; }
    VyrSearchNode<T> *searchRoot() const { return m_root.get(); } // Null before the first search.

private:
    QString m_text;
    std::unique_ptr<VyrSearchNode<T>> m_root;
};

class VyrSearchNormalData : public QObject, public VyrSearchDataBase<VyrEngine::VyrSearchInfoData>
{
    Q_OBJECT

public:
    explicit VyrSearchNormalData(QObject *parent)
        : QObject(parent)
    {
    }
};
