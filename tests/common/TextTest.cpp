// Outside text in the module's editors.
#include "common/Text.h"
#include "classcard/ClusterInfoDisplayWidget.h"
#include "classpanel/ClusterInfoWidget.h"
#include "meeting/MeetingClusterInfoInnerWidget.h"
#include "meeting/MeetingUserInfoWidget.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/MemberListView.h"
#include "opencourse/OpenCourseInfoWidget.h"
#include "person/PersonInfoWidget.h"
#include "profile/UserInfoWidget.h"
#include "support/Fixture.h"
#include "support/PersonCards.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

using Fill = std::function<QLineEdit *(Fixture &, const QString &stored)>;
Q_DECLARE_METATYPE(Fill)

using namespace Sample;

namespace {

void select(const Fixture &f, const VyrEngine::ClusterID &id)
{
    emit ImSignalObject::instance()->selectedWith(id);
    f.settle();
}

QLineEdit *ownNickname(Fixture &f, PersonInfoBaseWidget *card, const QString &stored)
{
    f.world.user(f.world.self)->setNickname(stored);
    card->updatePersonDetails();
    return child<VyrTextLineEdit>(f.embed(card));
}

QLineEdit *classPanelEdit(Fixture &f, const char *name)
{
    auto *panel = f.embed(new ClusterInfoWidget(ClusterInfoWidget::Inner));
    select(f, Class);
    return child<QLineEdit>(panel, name);
}

QLineEdit *memberAliasEditor(Fixture &f, quint64 uid)
{
    auto *model = new ClusterMemberListModel(false, f.window);
    auto *search = new ClusterMemberListSearchFilterModel(model, f.window);
    auto *tooltiper = new AbstractItemViewTooltiper(f.window);
    auto *list =
        f.embed(createMemberList(search, new ClusterMemberListViewItem(tooltiper, f.window), tooltiper, nullptr));
    model->setClusterId(Class);
    search->chatWith(Class);
    list->setCurrentIndex(search->mapFromSource(model->index(model->rowOfMember(uid))));
    openAliasEditor(list);
    return child<QLineEdit>(list);
}

} // namespace

class TextTest : public QObject
{
    Q_OBJECT

private slots:
    void aCutEndsBetweenCharactersAsTheUserSeesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short enough") << "abc" << 3 << "abc";
        QTest::newRow("plain") << "abcd" << 3 << "abc";
        QTest::newRow("emoji") << QString::fromUtf8("ab\U0001F600") << 3 << "ab";
        QTest::newRow("accent") << QString::fromUtf8("abe\u0301") << 3 << "ab";
        QTest::newRow("flag") << QString::fromUtf8("a\U0001F1EC\U0001F1E7") << 3 << "a";
    }

    void aCutEndsBetweenCharactersAsTheUserSeesThem()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QTEST(cutToLength(text, length), "cut");
    }

    void aLongStoredTextFillsItsEditorWithWholeCharacters_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<Fill>("fill");
        const auto row = [](const char *name, int limit, const Fill &fill) { QTest::newRow(name) << limit << fill; };
        row("own nickname", 24,
            [](Fixture &f, const QString &stored) { return ownNickname(f, new UserInfoWidget, stored); });
        row("meeting own nickname", 24,
            [](Fixture &f, const QString &stored) { return ownNickname(f, new MeetingUserInfoWidget, stored); });
        row("class name", 40, [](Fixture &f, const QString &stored) {
            f.world.cluster(Class)->name = stored;
            return classPanelEdit(f, "clusterNameEdit");
        });
        row("own alias", 24, [](Fixture &f, const QString &stored) {
            f.world.setAliases(Class, {{Owner, stored}});
            return classPanelEdit(f, "nameEdit");
        });
        row("member alias editor", 24, [](Fixture &f, const QString &stored) {
            f.world.setAliases(Class, {{Student, stored}});
            return memberAliasEditor(f, Student);
        });
        row("class card's name", 40, [](Fixture &f, const QString &stored) {
            f.world.cluster(Class)->name = stored;
            auto *card = f.embed(ClusterInfoDisplayWidget::createClusterInfoDislayWidget(nullptr));
            select(f, Class);
            return child<QLineEdit>(card, "className");
        });
        row("open course's name", 40, [](Fixture &f, const QString &stored) {
            f.world.cluster(OpenCourse)->name = stored;
            bool fetched = false;
            QObject context;
            OpenCourseInfoWidget::requestOpenCourse(&context, OpenCourse.id(), [&](int, int) { fetched = true; });
            if (!QTest::qWaitFor([&] { return fetched; }, 15000))
                return static_cast<QLineEdit *>(nullptr);
            auto *card = f.embed(OpenCourseInfoWidget::createInnerCard(nullptr));
            card->setTarget(OpenCourse.id());
            f.settle();
            return child<QLineEdit>(card, "courseName");
        });
        row("group name", 40, [](Fixture &f, const QString &stored) {
            f.world.cluster(Group)->name = stored;
            auto *page = f.embed(new MeetingClusterInfoInnerWidget);
            select(f, Group);
            return child<QLineEdit>(page, "nameEdit");
        });
        row("friend alias", 24, [](Fixture &f, const QString &stored) {
            f.world.cluster(chatWith(Friend))->alias = stored;
            auto *card = new PersonInfoWidget;
            turnTo(card, Friend);
            return child<QLineEdit>(f.embed(card), "aliasEdit");
        });
        row("class alias on a person's card", 24, [](Fixture &f, const QString &stored) {
            f.world.setAliases(Class, {{Student, stored}});
            auto *card = new PersonInfoWidget;
            card->setFromClusterId(Class.id());
            turnTo(card, Student);
            return child<QLineEdit>(f.embed(card), "nicknameInClusterEdit");
        });
    }

    void aLongStoredTextFillsItsEditorWithWholeCharacters()
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        Fixture f;
        const QString head(limit - 1, 'W');
        const QString stored = head + QString::fromUtf8("\U0001F600 and more");
        const QLineEdit *edit = fill(f, stored);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), limit);
        QCOMPARE(edit->text(), head);
    }
};

QTEST_MAIN(TextTest)
#include "TextTest.moc"
