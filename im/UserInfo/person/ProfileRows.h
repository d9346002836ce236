#pragma once

#include "Relation.h"

#include <QObject>

#include <functional>

class PersonInfoBaseWidget;
class QGridLayout;
class QLabel;
class VyrPlainTextLabel;
class WrapLabel;

// The mobile, gender, age, location and signature rows of another person's card. A row with nothing to say is hidden.
class ProfileRows : public QObject
{
public:
    struct Captions
    {
        QString mobile;
        QString gender;
        QString age;
        QString location;
    };

    // Appends the four one-line rows to the grid, and belongs to the card. One addSignatureRow() must follow.
    ProfileRows(PersonInfoBaseWidget *card, QGridLayout *grid, const Captions &captions);
    void addSignatureRow(const QString &caption, VyrPlainTextLabel *label);
    void addSignatureRow(const QString &caption, WrapLabel *label);

    QLabel *mobileLabel() const { return m_mobileLabel; }

    void showMobile(const VyrEngine::UserInfo &user, Relation relation);
    void setMobileVisible(bool visible);
    void showPrivateRows(const VyrEngine::UserInfoPtr &user, bool hidden); // Gender, age and location.
    void showSignature(const QString &signature);

    void clearValues(); // All but the gender; the rows stay where they are.
    void reset();       // Leaves nothing of the person.

private:
    QLabel *addRow(const QString &caption);
    void addSignatureCells(const QString &caption, QWidget *value);
    void showRow(QLabel *label, const QString &text);

    PersonInfoBaseWidget *const m_card;
    QGridLayout *const m_grid;
    int m_nextRow;
    QLabel *const m_mobileLabel;
    QLabel *const m_genderLabel;
    QLabel *const m_ageLabel;
    QLabel *const m_locationLabel;
    QWidget *m_userTipsLabel = nullptr;
    std::function<void(const QString &)> m_setSignature;
};
