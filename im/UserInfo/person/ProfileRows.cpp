/*
 * Fills a two-column grid with captions and values, and hides the private and signature rows when
 * they have no text. The constructor adds the one-line rows; addSignatureRow() then adds the last
 * one and stores a setter, so that the other methods need not know which label class the card
 * chose. showSignature(), clearValues() and reset() call that setter, so they may run only after
 * it is stored.
 */
#include "ProfileRows.h"

#include "common/PersonInfoBaseWidget.h"
#include "common/Text.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QGridLayout>

namespace {

QString genderText(const VyrEngine::UserInfo &user)
{
    return user.gender() == GenderNotSet ? QString() : VyrUtils::genderCodeToString(user.gender());
}

QString ageText(const VyrEngine::UserInfo &user)
{
    // An unset birthday becomes an invalid date, so it ends like an unusable one: with an empty
    // text and a hidden row.
    const QDate birthday = user.birthday() == BirthdayNotSet ? QDate() : VyrUtils::handleBirthday(user.birthday());
    return birthday.isValid() ? ageAndZodiac(birthday) : QString();
}

QString locationText(const VyrEngine::UserInfo &user)
{
    return user.location().isEmpty() ? QString() : LocationData::instance()->locationCodeToString(user.location());
}

} // namespace

// Members are initialised in the order of their declaration, so the card, the grid and m_nextRow
// must stay declared before the labels: addRow() uses all three. In a grid that already has two
// rows, the mobile row becomes row 2 and the signature row 6.
ProfileRows::ProfileRows(PersonInfoBaseWidget *card, QGridLayout *grid, const Captions &captions)
    : QObject(card)
    , m_card(card)
    , m_grid(grid)
    , m_nextRow(grid->count() == 0 ? 0 : grid->rowCount()) // An empty grid claims to have one row.
    , m_mobileLabel(addRow(captions.mobile))
    , m_genderLabel(addRow(captions.gender))
    , m_ageLabel(addRow(captions.age))
    , m_locationLabel(addRow(captions.location))
{
}

void ProfileRows::addSignatureRow(const QString &caption, VyrPlainTextLabel *label)
{
    addSignatureCells(caption, label);
    m_setSignature = [label](const QString &text) { label->setPlainText(text); };
}

void ProfileRows::addSignatureRow(const QString &caption, WrapLabel *label)
{
    addSignatureCells(caption, label);
    m_setSignature = [label](const QString &text) { label->setText(text); };
}

void ProfileRows::showMobile(const VyrEngine::UserInfo &user, Relation relation)
{
    m_mobileLabel->setText(VyrUtils::displayTelephone(user.telephone(), false, relation != RelationSelf));
}

void ProfileRows::setMobileVisible(bool visible)
{
    PersonInfoBaseWidget::setGridLayoutLineVisible(m_grid, m_mobileLabel, visible);
}

// Hiding is tested first, so reset() may pass a null user. A null user that is not to be hidden
// leaves the rows as they were.
void ProfileRows::showPrivateRows(const VyrEngine::UserInfoPtr &user, bool hidden)
{
    if (hidden) {
        for (QLabel *label : {m_genderLabel, m_ageLabel, m_locationLabel})
            showRow(label, {});
    } else if (user) {
        showRow(m_genderLabel, genderText(*user));
        showRow(m_ageLabel, ageText(*user));
        showRow(m_locationLabel, locationText(*user));
    }
}

void ProfileRows::showSignature(const QString &signature)
{
    m_setSignature(signature);
    PersonInfoBaseWidget::setGridLayoutLineVisible(m_grid, m_userTipsLabel, !signature.isEmpty());
}

void ProfileRows::clearValues()
{
    for (QLabel *label : {m_mobileLabel, m_ageLabel, m_locationLabel})
        label->clear();
    m_setSignature({});
}

void ProfileRows::reset()
{
    m_mobileLabel->clear();
    showPrivateRows(nullptr, true);
    showSignature({});
}

QLabel *ProfileRows::addRow(const QString &caption)
{
    QLabel *value = m_card->createRightLabel();
    m_grid->addWidget(m_card->createLeftLabel(caption), m_nextRow, 0);
    m_grid->addWidget(value, m_nextRow++, 1, Qt::AlignLeft | Qt::AlignVCenter);
    return value;
}

void ProfileRows::addSignatureCells(const QString &caption, QWidget *value)
{
    m_userTipsLabel = value;
    m_userTipsLabel->setObjectName(QStringLiteral("userTipsLabel"));
    m_grid->addWidget(m_card->createLeftLabel(caption), m_nextRow, 0, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(m_userTipsLabel, m_nextRow++, 1, Qt::AlignLeft | Qt::AlignTop);
}

void ProfileRows::showRow(QLabel *label, const QString &text)
{
    // The label gets the shortened text, but the full text decides whether the row is shown.
    label->setText(elided(label, text, label->width()));
    PersonInfoBaseWidget::setGridLayoutLineVisible(m_grid, label, !text.isEmpty());
}
