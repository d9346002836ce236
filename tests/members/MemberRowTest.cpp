/*
 * Checks how a member row is painted, gets its tool tip and is edited in place. ListFixture stacks
 * the model, the search filter, the delegate and the view, and its helpers address rows by uid
 * through the filter. Painting is tested by calling the delegate on an image and reading single
 * pixels, so fixed sizes and colours matter. Editing goes through the real view, and the requests
 * that reach the simulated engine show whether an alias was sent.
 */
#include "common/UserInfoGlobal.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/MemberListView.h"
#include "support/Fixture.h"

#include <QPainter>
#include <QToolTip>

using namespace Sample;

namespace {

const QString AliasForm = "editClusterMemberNicknames";

// A class's list, wired as the panels wire theirs.
struct ListFixture : Fixture
{
    ListFixture()
        : Fixture(Owner, 10)
    {
        model->setClusterId(Class);
        search->chatWith(Class);
        window->resize(252, 400);
        embed(list);
        connect(delegate, &QAbstractItemDelegate::closeEditor, list, [this] { closeAliasEditor(list); });
    }

    // Gives an invalid index if the search hides the member.
    QModelIndex rowOf(quint64 uid) const { return search->mapFromSource(model->index(model->rowOfMember(uid))); }

    QLineEdit *edit(quint64 uid) const
    {
        // The editor opens on the current row, so the row has to be chosen first.
        list->setCurrentIndex(rowOf(uid));
        openAliasEditor(list);
        return child<QLineEdit>(list);
    }

    QImage painted(quint64 uid, QStyle::State state = {}, int pixelRatio = 1) const
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 252, 32);
        option.state = state;
        // The image grows with the pixel ratio while the row keeps its logical size: at 2 it is
        // 504 by 64 pixels for a row of 252 by 32. Black marks whatever the delegate leaves
        // unpainted.
        QImage image(option.rect.size() * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate->paint(&painter, option, rowOf(uid));
        return image;
    }

    QString toolTipOf(quint64 uid) const
    {
        list->viewport()->repaint();
        const QPoint pos = list->visualRect(rowOf(uid)).center();
        QHelpEvent help(QEvent::ToolTip, pos, list->mapToGlobal(pos));
        QCoreApplication::sendEvent(list->viewport(), &help);
        // Compares as plain text, with non-breaking blanks turned into ordinary ones, so that the
        // result can be held against the name itself.
        return plainText(QToolTip::text()).replace(QChar::Nbsp, ' ');
    }

    // These are initialised in the order of declaration, after the Fixture base that supplies the
    // window and before the constructor's body. Each needs the ones above it, so the order has to
    // stay.
    ClusterMemberListModel *model = new ClusterMemberListModel(false, window);
    ClusterMemberListSearchFilterModel *search = new ClusterMemberListSearchFilterModel(model, window);
    AbstractItemViewTooltiper *tooltiper = new AbstractItemViewTooltiper(window);
    ClusterMemberListViewItem *delegate = new ClusterMemberListViewItem(tooltiper, window);
    VyrListView *list = createMemberList(search, delegate, tooltiper, nullptr);
};

} // namespace

class MemberRowTest : public QObject
{
    Q_OBJECT

private slots:
    void theRowsJoinUpIntoOneRoundedCard()
    {
        ListFixture f;
        const auto roundedEnds = [&](quint64 uid) {
            const QImage row = f.painted(uid);
            // Looks at the top left and bottom right pixel. One that is still black lies outside a
            // rounded corner.
            return qMakePair(row.pixelColor(0, 0) == Qt::black, row.pixelColor(251, 31) == Qt::black);
        };
        QCOMPARE(roundedEnds(Owner), qMakePair(true, false));
        QCOMPARE(roundedEnds(Student), qMakePair(false, false));
        QCOMPARE(roundedEnds(Cancelled), qMakePair(false, true));
        f.search->setFilterString("Helen");
        // The only row left is first and last at once, so both ends are rounded.
        QCOMPARE(roundedEnds(Owner), qMakePair(true, true));
    }

    void editingWinsOverSelectionAndSelectionOverHover()
    {
        const ListFixture f;
        // This pixel lies left of the avatar at half height, where only the background shows.
        const auto ground = [&](QStyle::State state) { return f.painted(Student, state).pixelColor(2, 16).name(); };
        QCOMPARE(ground(QStyle::State_MouseOver), "#f0f0f0");
        QCOMPARE(ground(QStyle::State_MouseOver | QStyle::State_Selected), "#e4e4e4");
        QLineEdit *editor = f.edit(Student);
        // An open editor takes the selection colour from its row, and closing it gives the colour
        // back.
        QCOMPARE(ground(QStyle::State_Selected), "#ffffff");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(ground(QStyle::State_Selected), "#e4e4e4");
    }

    void aCachedAvatarIsNeitherStaleNorBlurred()
    {
        ListFixture f;
        // Fills the cache with the old avatar, which the new one must then replace.
        f.painted(Student);
        QImage stripes(48, 48, QImage::Format_RGB32);
        // Columns one pixel wide, red at even and blue at odd positions. Any scaling mixes them
        // into purple, but neither colour holds green.
        for (int x = 0; x < stripes.width(); ++x)
            QPainter(&stripes).fillRect(x, 0, 1, 48, x % 2 ? Qt::blue : Qt::red);
        f.world.users[Student].avatar = QPixmap::fromImage(stripes);

        QCOMPARE(f.painted(Student).pixelColor(21, 16).green(), 0);
        const QImage doubled = f.painted(Student, {}, 2);
        // At twice the density the 48 columns fit without scaling, so neighbouring pixels must be
        // pure red and pure blue. A small cached picture blown up would blend them.
        QCOMPARE(doubled.pixelColor(42, 32), QColor(Qt::red));
        QCOMPARE(doubled.pixelColor(43, 32), QColor(Qt::blue));
    }

    void aSearchPaintsTheMatchGreenAndTheRestInTheNameColour()
    {
        ListFixture f;
        // Full blocks give solid areas of colour, so exact comparisons work where the smoothed
        // edges of letters would not.
        f.world.setAliases(Class, {{Student, "███ ███"}});
        f.search->setFilterString("███"); // The first block.
        const QImage row = f.painted(Student);
        int lastGreen = -1;
        int firstDark = row.width();
        for (int y = 0; y < row.height(); ++y) {
            for (int x = 4 + 35; x < row.width(); ++x) { // Right of the avatar.
                // Drops the alpha byte, leaving the colour alone.
                const QRgb pixel = row.pixel(x, y) & RGB_MASK;
                if (pixel == 0x009265)
                    lastGreen = std::max(lastGreen, x);
                else if (pixel == 0x111111)
                    firstDark = std::min(firstDark, x);
            }
        }
        QVERIFY(lastGreen >= 0);
        QVERIFY(firstDark < row.width());
        QVERIFY(lastGreen < firstDark);
    }

    void onlyACutAliasHasAToolTip()
    {
        ListFixture f;
        // Far too wide for the row and full of markup characters, which the tool tip has to show
        // as typed instead of as formatting.
        const QString name = "<b>Max</b> & " + QString(40, 'W');
        f.world.user(Reserved)->setNickname(name);
        f.world.setAliases(Class, {{LongName, name}});
        QCOMPARE(f.toolTipOf(Student), QString());
        // This name is cut as well, but it is a user name and not an alias.
        QCOMPARE(f.toolTipOf(Reserved), QString());
        QCOMPARE(f.toolTipOf(LongName), name);
    }

    void theEditorSendsAnEditOnce_data()
    {
        QTest::addColumn<quint64>("uid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("saved"); // Empty when nothing is sent.
        // Blanks at the ends go and inner runs shrink to one.
        QTest::newRow("folded") << Student << "  Mimi   T " << Qt::Key_Return << "Mimi T";
        QTest::newRow("too long") << Student << QString(30, 'W') << Qt::Key_Return << QString(24, 'W');
        QTest::newRow("the same again") << Student << " Mia T. " << Qt::Key_Return << "";
        QTest::newRow("taken back") << Student << "Mimi" << Qt::Key_Escape << "";
        // The editor holds just the first 24 characters of this alias. Closing it without typing
        // must not save the shortened text.
        QTest::newRow("untouched, but cut by the editor") << LongName << "" << Qt::Key_Return << "";
    }

    void theEditorSendsAnEditOnce()
    {
        QFETCH(quint64, uid);
        QFETCH(QString, typed);
        QFETCH(Qt::Key, key);
        QFETCH(QString, saved);
        ListFixture f;
        const QString before = f.world.member(Class, uid)->nickname;
        // The view deletes the editor after it closes; the QPointer shows when that has happened.
        const QPointer editor = f.edit(uid);
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), before.left(24));
        if (!typed.isEmpty())
            typeInto(editor, typed);
        emit contactsEngine()->updateUserInfo({uid}); // Must not wipe what was typed.
        QCOMPARE(editor->geometry(), QRect(f.list->visualRect(f.rowOf(uid)).topLeft() + QPoint(35, 5), QSize(182, 22)));

        QTest::keyClick(editor, key);
        QTRY_VERIFY(!editor);
        QCOMPARE(f.rowOf(uid).data(AliasRole).toString(), saved.isEmpty() ? before : saved);

        // A form that is sent later shows that no more are on their way.
        f.model->requestEditClusterMemberNicknames(Class, {{Owner, "Last"}});
        QTRY_COMPARE(f.world.member(Class, Owner)->nickname, "Last");
        QTRY_COMPARE(f.world.member(Class, uid)->nickname, saved.isEmpty() ? before : saved);
        // The closing form counts as one, so 1 means the editor sent nothing and 2 that it sent
        // its edit once.
        QCOMPARE(f.world.requests(AliasForm).size(), saved.isEmpty() ? 1 : 2);
    }

    void aHalfTypedAliasDoesNotFollowTheListToAnotherClass()
    {
        ListFixture f;
        const QPointer editor = f.edit(Student);
        typeInto(editor, "Mim");
        // Changing the class has to close the editor and discard its text, or "Mim" could be saved
        // for a row of the new class.
        f.model->setClusterId(OtherClass);
        QTRY_VERIFY(!editor);
        QCOMPARE(f.rowOf(Student).data(AliasRole).toString(), "Mia T.");
        QCOMPARE(f.world.member(Class, Student)->nickname, "Mia T.");
    }
};

QTEST_MAIN(MemberRowTest)
#include "MemberRowTest.moc"
