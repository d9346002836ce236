/*
 * Tests the page that finds people by phone number or invitation key and shows the result as a
 * page of a stacked widget. A number is cleaned and joined with its zone into an account before
 * the search goes out; a key is first resolved by the engine and then leads into the same kind of
 * search. Late answers are the main risk, so several tests hold a request, let the user do
 * something newer and check that the old answer no longer changes the page.
 */
#include "person/SearchContactsWidget.h"
#include "support/PersonCards.h"

#include <WebProxyEngine.h>

#include <QStackedWidget>

namespace {

// The name on a person's card, else what kind of page is shown.
QString shownResult(const QWidget *page)
{
    // Only direct children are searched, so that a stack of the same name inside one of the shown
    // cards cannot be picked up instead.
    const QWidget *current =
        page->findChild<QStackedWidget *>("stackedWidget", Qt::FindDirectChildrenOnly)->currentWidget();
    // inherits() goes by the class name in the meta-object, which spares this helper a cast and
    // the header of the card.
    if (current->inherits("PersonInfoWidget"))
        return child<QLabel>(current, "nameLabel")->text();
    return current->inherits("UserInfoWidget") ? "own card" : current->objectName();
}

} // namespace

class SearchContactsWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // The account is what must reach the engine. At home it is the bare digits: "138 0000-1007x"
    // becomes 13800001007. Abroad the zone comes first with two zeros and a hyphen: +33 gives
    // 0033-612345678.
    void search_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("result");
        QTest::newRow("home") << "+86"
                              << "138 0000-1007x" << true << "13800001007"
                              << "王小雨";
        QTest::newRow("abroad") << "+33"
                                << "612345678" << true << "0033-612345678"
                                << "Amélie Laurent";
        // The zone works without its plus sign too. The viewer is hidden from search in this test
        // but still finds the own card, while another hidden person is not found.
        QTest::newRow("self, hidden") << "86"
                                      << "13800001001" << true << "13800001001"
                                      << "own card";
        QTest::newRow("hidden") << "+86"
                                << "13800001010" << true << "13800001010"
                                << "foundNothingPage";
        // The zone "+086" still counts as home, since the account has no prefix. The number has 10
        // digits, one fewer than in the rows that enable the button.
        QTest::newRow("too short") << "+086"
                                   << "1380000100" << false << "1380000100"
                                   << "foundNothingPage";
        // A plus sign alone and an empty zone give the same account, with nothing between the
        // zeros and the hyphen.
        QTest::newRow("bare plus") << "+"
                                   << "555" << false << "00-555"
                                   << "foundNothingPage";
        QTest::newRow("no zone") << ""
                                 << "555" << false << "00-555"
                                 << "foundNothingPage";
    }

    void search()
    {
        QFETCH(QString, zone);
        QFETCH(QString, number);
        QFETCH(bool, enabled);
        QFETCH(QString, account);
        Fixture f;
        f.world.users[Sample::Owner].hiddenFromSearch = true;
        auto *page = f.embed(new SearchContactsWidget);
        QWidget *phone = child<VyrSearchLineEdit>(page);
        typeInto(child(page, "zoneLineEdit"), zone);
        typeInto(phone, number);
        QCOMPARE(child(page, "searchBtn")->isEnabled(), enabled);

        // A disabled button does not stop the Return key: the search is sent all the same, so the
        // request is checked for each row.
        if (enabled)
            click(child(page, "searchBtn"));
        else
            QTest::keyClick(phone, Qt::Key_Return);
        f.settle();
        QCOMPARE(f.world.requests("requestSearchUser"), Requests({{2, account}}));
        QCOMPARE(f.log.filter("search user: "), QStringList("search user: 2 " + account));
        QTEST(shownResult(page), "result");

        // Any change to the number makes the shown result outdated, so a single deleted character
        // brings back the blank page.
        QTest::keyClick(phone, Qt::Key_Backspace);
        QCOMPARE(shownResult(page), "blankPage");
    }

    // A number given to reset() is searched without a click. An empty one clears the result and
    // puts the cursor in the field, and the count of one request proves that it starts no search.
    void resetSearchesTheNumberOrWaitsForOne()
    {
        Fixture f;
        auto *page = f.embed(new SearchContactsWidget);
        page->reset("13800001006");
        QTRY_COMPARE(shownResult(page), "Lucas Meyer");

        page->reset({});
        QCOMPARE(shownResult(page), "blankPage");
        QTRY_VERIFY(child<VyrSearchLineEdit>(page)->hasFocus());
        QCOMPARE(f.world.requests("requestSearchUser").size(), 1);
    }

    void anAnswerRightAfterConstructionIsShown()
    {
        Fixture f;
        auto *page = new SearchContactsWidget;
        // The answer is sent before the page is embedded or shown, so the page has to be listening
        // from its constructor on.
        emit contactsEngine()->responseSearchUser(0, Sample::Friend, 0);
        QCOMPARE(shownResult(f.embed(page)), "Lucas Meyer");
    }

    void anInvitationKeyFindsItsOwnerOrSaysWhyNot()
    {
        Fixture f;
        auto *page = f.embed(new SearchContactsWidget);
        auto *hub = ImSignalObject::instance();
        // An empty key is ignored before it reaches the engine.
        emit hub->menuSearchUserBySecretKey({});
        QVERIFY(f.world.requests("requestGetUserInfoBySecretKey").isEmpty());

        emit hub->menuSearchUserBySecretKey(f.world.users[Sample::PenFriend].inviteKey);
        QTRY_COMPARE(shownResult(page), "Amélie Laurent");

        f.answerNextBox(QMessageBox::Ok);
        emit hub->menuSearchUserBySecretKey("stale");
        // The first box has to be dealt with before the next failure and answer are armed, as each
        // of them serves one occasion.
        f.settle();
        f.world.failNext("requestGetUserInfoBySecretKey", {5, 0});
        f.answerNextBox(QMessageBox::Ok);
        emit hub->menuSearchUserBySecretKey("any");
        f.settle();
        QCOMPARE(f.boxes, QStringList({"QR Code or Zen link has expired", WebProxyError::convertGeneralError(5, 0)}));
        // Neither failure replaces the result found earlier; they are only reported in boxes.
        QCOMPARE(shownResult(page), "Amélie Laurent");
    }

    void aLateKeyGivesWayToWhatWasAskedSince()
    {
        Fixture f;
        auto *page = f.embed(new SearchContactsWidget);
        auto *hub = ImSignalObject::instance();
        const QString penFriend = f.world.users[Sample::PenFriend].inviteKey;
        f.world.hold("requestGetUserInfoBySecretKey");
        emit hub->menuSearchUserBySecretKey(penFriend);
        // The search by number is newer than the key still on its way, so the key's answer must
        // not start a search of its own.
        page->reset("13800001006");
        QTRY_COMPARE(shownResult(page), "Lucas Meyer");
        f.world.releaseAll();
        f.settle();
        QCOMPARE(shownResult(page), "Lucas Meyer");

        emit hub->menuSearchUserBySecretKey(f.world.users[Sample::Stranger].inviteKey);
        emit hub->menuSearchUserBySecretKey(penFriend);
        f.world.releaseAll();
        QTRY_COMPARE(shownResult(page), "Amélie Laurent");
        // Of the three keys sent only the last led to a search. A key is turned into its owner's
        // account, here 0033-612345678, and then takes the usual path.
        QCOMPARE(f.world.requests("requestSearchUser"), Requests({{2, "13800001006"}, {2, "0033-612345678"}}));
    }

    void aLateAnswerGivesWayToWhatWasTypedSince()
    {
        Fixture f;
        auto *page = f.embed(new SearchContactsWidget);
        f.world.hold("requestSearchUser");
        page->reset("13800001006");
        // The request must be out before the typing starts; otherwise there would be no late
        // answer to ignore.
        QTRY_COMPARE(f.world.requests("requestSearchUser").size(), 1);
        typeInto(child<VyrSearchLineEdit>(page), "13800001007");
        f.world.releaseAll();
        f.settle();
        QCOMPARE(shownResult(page), "blankPage");

        // Dropping the late answer must not block the page: the next search is answered and shown
        // as usual.
        click(child(page, "searchBtn"));
        f.settle();
        QCOMPARE(shownResult(page), "王小雨");
    }

    void theInvitationCardsAskForTheirTabs()
    {
        Fixture f;
        const QSignalSpy asked(ImSignalObject::instance(), &ImSignalObject::signalShowUserQRCodeWidget);
        auto *page = f.embed(new SearchContactsWidget);
        click(child(page, "zencodeIcon"));
        click(child(page, "qrcodeIcon"));
        // The spy keeps the order of the clicks: the zencode icon asks for tab 1, the qrcode icon
        // for tab 0, the same value that the QR button on the own school card sends.
        QCOMPARE(asked.toVector(), Requests({{1}, {0}}));
    }
};

QTEST_MAIN(SearchContactsWidgetTest)
#include "SearchContactsWidgetTest.moc"
