// The cards that are shared into chats, as compact JSON. share() blocks while the user picks the chats, and anything
// may die meanwhile.
#pragma once

#include <VyrCommonEngine.h>

class QWidget;

struct PersonCardMessage
{
    static PersonCardMessage ofPerson(const VyrEngine::UserInfo &user); // From a person's card.
    static PersonCardMessage ofMember(const VyrEngine::UserInfo &user); // From a member menu.
    static PersonCardMessage ofSignedInUser();

    QString toJson() const;
    void share(QWidget *parent) const;

    QString name;
    QString mobile;
    uchar gender;
    QString location;
    QString sign;
    quint64 uid;
};

struct ClassCardMessage
{
    QString toJson() const;
    void share(QWidget *parent) const;

    quint64 schoolId;
    quint64 courseId;
    QString name;
};
