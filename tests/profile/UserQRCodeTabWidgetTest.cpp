/*
 * Checks that the invitation a user sees, copies or saves from the panel is the one the simulated
 * server holds, also when replies are late, refused or replaced. Pictures are read back with a
 * real QR decoder, and texts are compared with a wording built here. The fixture directs saving to
 * a temporary folder, opens the panel, and looks through the log when a test ends. Replies to hold
 * or fail and answers to dialogs have to be queued before the step that needs them.
 */
#include "profile/UserQRCodeTabWidget.h"
#include "support/Fixture.h"

#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <zbar.h>

namespace {

// Requests are held, failed and counted by these names, so the spelling must stay exactly that of
// the requests sent.
const QString GetRequest = "requestGetUserQrocdeAndSecretKey";
const QString ResetRequest = "requestResetUserQrcodeAndSecretKey";

// Gives the text only if exactly one code is found. None, several or a scanner error give an empty
// string, which fails the comparison with an address.
QString scan(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each line to a multiple of four bytes, so the line length is passed as the
    // width: a picture 450 wide has lines of 452 bytes, and 450 would skew it. The pixels are not
    // copied, so grey has to outlive image.
    zbar::Image image(grey.bytesPerLine(), grey.height(), "Y800", grey.constBits(), grey.sizeInBytes());
    zbar::ImageScanner scanner;
    // Everything is switched off first and QR codes on after that; the other way round would
    // switch them off again.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    return scanner.scan(image) == 1 ? QString::fromStdString(image.symbol_begin()->get_data()) : QString();
}

QString invitationText(const QString &nickname, const QString &address)
{
    return "Link: " + nickname + " sends a friend request to invite you to study together. Click the link " + address
           + " or copy this description and open Zentrio to add friend";
}

// Nothing shows that a delayed copy chose to do nothing, but timers fire in the order in which they are due.
void outwaitDelayedCopy()
{
    QEventLoop loop;
    // A coarse timer may fire up to 5% early, here 30 ms, which could upset the order this wait
    // relies on.
    QTimer::singleShot(600, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void acceptFile(QWidget *dialog, const QString &name)
{
    child<QLineEdit>(dialog, "fileNameEdit")->setText(name);
    click(buttonWithText(dialog, "&Save"));
}

struct PanelFixture : Fixture
{
    PanelFixture()
    {
        world.saveFolder = folder.path();
        // What an earlier test copied could otherwise pass for a copy made in this one.
        clipboard->clear();
    }

    // Runs for each test that uses the fixture, and before the base class is destroyed, so the log
    // and the world can still be read.
    ~PanelFixture() override
    {
        const QString lines = log.join('\n');
        if (lines.contains("zentrio.example") || lines.contains(world.users[world.self].inviteKey))
            QTest::qFail("The invitation was logged", __FILE__, __LINE__);
    }

    void open(int tab = UserQRCodeTabWidget::QrCodeTab) { panel = embed(new UserQRCodeTabWidget(tab)); }
    void press(const char *name) const { click(child(panel, name)); }
    QString label(const char *name) const { return child<QLabel>(panel, name)->text(); }
    // Worked out anew from the current key at each call, so a test that needs the address from
    // before a reset must keep a copy.
    QString address() const { return "https://zentrio.example/i/" + world.users[world.self].inviteKey; }
    QString shownCode() const { return scan(child(panel, "QRCodeWidget")->grab().toImage()); }
    bool isBusy() const { return child<WaitingSpinnerWidget>(panel)->isVisible(); }
    QStringList savedFiles() const { return QDir(folder.path()).entryList(QDir::Files); }

    void rename(const QString &nickname)
    {
        world.user(world.self)->setNickname(nickname);
        world.announceOwnChange();
        settle();
    }

    QTemporaryDir folder;
    QClipboard *clipboard = QGuiApplication::clipboard();
    QPointer<UserQRCodeTabWidget> panel;
};

} // namespace

class UserQRCodeTabWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); } // The file dialog stores its state.

    void theShownCopiedAndSavedCodesLeadToThePage()
    {
        PanelFixture f;
        f.open();
        QCOMPARE(f.panel->size(), QSize(450, 511));
        QCOMPARE(f.shownCode(), f.address());

        f.press("copyQrcodeBtn");
        QCOMPARE(f.clipboard->image().size(), QSize(560, 800));
        QCOMPARE(scan(f.clipboard->image()), f.address());

        f.pressInNextDialog("&Save");
        f.press("saveImageBtn");
        QCOMPARE(f.savedFiles().size(), 1);
        QImageReader saved(f.folder.filePath(f.savedFiles().first()));
        QCOMPARE(saved.format(), "jpeg");
        QCOMPARE(scan(saved.read()), f.address());
        QCOMPARE(f.notices, QStringList({"Copied", "Picture Saved"}));
    }

    void stayingOnTheLinkTabCopiesTheLink()
    {
        PanelFixture f;
        f.open();
        f.press("zenLinkBtn");
        f.press("QRCodeBtn");
        outwaitDelayedCopy();
        QCOMPARE(f.notices, QStringList());

        f.press("zenLinkBtn");
        f.press("zenLinkBtn");
        QVERIFY(child<QPushButton>(f.panel, "zenLinkBtn")->isChecked());
        QVERIFY(!child<QPushButton>(f.panel, "QRCodeBtn")->isChecked());
        QTRY_COMPARE(f.clipboard->text(), invitationText("Helen Carter", f.address()));
        QCOMPARE(f.clipboard->mimeData()->data("ZenCode_Desktop_Format").size(), 15);
        QCOMPARE(f.notices, QStringList{"Copied"});
    }

    void aLateAddressIsStillShownAndCopied()
    {
        PanelFixture f;
        f.world.hold(GetRequest);
        f.open(UserQRCodeTabWidget::ZenLinkTab);
        QVERIFY(f.isBusy());
        auto *guard = child<QTimer>(f.panel, "requestTimer");
        QVERIFY(guard->isActive());
        QCOMPARE(guard->interval(), 20000);
        // Setting the interval of a running timer restarts it, so the time limit passes after 1 ms
        // instead of 20 seconds.
        guard->setInterval(1);
        QTRY_VERIFY(!f.isBusy());
        outwaitDelayedCopy();
        QCOMPARE(f.notices + f.boxes, QStringList());

        f.world.release(GetRequest);
        QTRY_COMPARE(f.clipboard->text(), invitationText("Helen Carter", f.address()));
        QVERIFY(f.label("zenLinkLabel").contains("https://zentrio.example/i/"));
    }

    void withoutAnAddressThereIsNothingToCopyOrSave()
    {
        PanelFixture f;
        f.world.failNext(GetRequest);
        f.answerNextBox(QMessageBox::Ok);
        f.open();
        QCOMPARE(f.boxes, QStringList{WebProxyError::convertGeneralError(0, StandIn::NotAllowed)});
        QVERIFY(!f.isBusy());

        // The tab button is among them because switching to the link tab starts a copy too.
        for (const char *button : {"copyQrcodeBtn", "saveImageBtn", "zenLinkBtn", "copyZenLink"})
            f.press(button);
        QCOMPARE(f.notices, QStringList());
    }

    void onlyAConfirmedAndGrantedResetReplacesTheInvitation()
    {
        PanelFixture f;
        f.open();
        const QString first = f.address();
        f.answerNextBox(QMessageBox::No);
        f.press("resetBtn1");
        QCOMPARE(f.world.requests(ResetRequest).size(), 0);

        f.world.failNext(ResetRequest, {5, 0});
        // Two boxes follow one press: the question, answered with Yes, and then the error, closed
        // with Ok.
        f.answerNextBox(QMessageBox::Yes);
        f.answerNextBox(QMessageBox::Ok);
        f.press("resetBtn1");
        f.settle();
        QCOMPARE(f.boxes.last(), WebProxyError::convertGeneralError(5, 0));
        QCOMPARE(f.shownCode(), first);

        f.world.hold(ResetRequest);
        f.answerNextBox(QMessageBox::Yes);
        f.press("zenLinkBtn");
        f.press("resetBtn2");
        QVERIFY(f.isBusy());
        f.world.release(ResetRequest);
        QTRY_VERIFY(!f.isBusy());
        QVERIFY(f.address() != first);
        f.press("copyZenLink");
        QCOMPARE(f.clipboard->text(), invitationText("Helen Carter", f.address()));
        // The reset was made on the link tab, so this shows that the hidden code was renewed as
        // well.
        f.press("QRCodeBtn");
        QCOMPARE(f.shownCode(), f.address());
    }

    void outsideTextStaysLiteral()
    {
        PanelFixture f;
        f.world.users[f.world.self].inviteKey = "<i>%1";
        f.open(UserQRCodeTabWidget::ZenLinkTab);
        // Chained arg() calls would fill markers inside a nickname: "%1 %2" given "%1%2" and then
        // "A" ends as "A%2 %2". The second name would turn into markup if it reached a rich text
        // label unescaped.
        for (const QString nickname : {"%1%2", "<b>&"}) {
            f.rename(nickname);
            QCOMPARE(f.label("nameLabel2"), nickname);
            QCOMPARE(f.label("tipLabel2"), nickname + " invites you to add friend");
            const QStringList lines = plainText(f.label("zenLinkLabel")).split('\n');
            QVERIFY2(lines.value(0).startsWith("Link: " + nickname + " sends"), qPrintable(lines.value(0)));
            QCOMPARE(lines.value(1), f.address());
            f.press("copyZenLink");
            QCOMPARE(f.clipboard->text(), invitationText(nickname, f.address()));
        }
    }

    void theNicknameCannotSteerTheProposedPath()
    {
        PanelFixture f;
        f.open();
        f.rename("/../\\:*?\"<>|%2 雨");
        f.pressInNextDialog("&Save");
        f.press("saveImageBtn");
        const QRegularExpression expected(R"(^zentrioqr__\.\._{9}%2 雨_\d{4}-\d\d-\d\d_\d{6}\.jpg$)");
        QVERIFY2(expected.match(f.savedFiles().value(0)).hasMatch(), qPrintable(f.savedFiles().join('|')));
    }

    void aSaveThatFailsIsNotCalledSaved()
    {
        PanelFixture f;
        f.open();
        f.closeNextDialog();
        f.press("saveImageBtn");

        QDir(f.folder.path()).mkdir("other");
        // The folder still exists when the dialog accepts the name and is gone when the picture is
        // to be written, so the failure falls on the write and the remembered folder must not
        // change.
        f.onNextDialog([&](QWidget *dialog) {
            acceptFile(dialog, "other/code.jpg");
            QDir(f.folder.path()).rmdir("other");
        });
        f.answerNextBox(QMessageBox::Ok);
        f.press("saveImageBtn");
        QCOMPARE(f.boxes, QStringList{"This folder cannot be written to. Please choose another one."});
        QCOMPARE(f.world.saveFolder, f.folder.path());

        QDir(f.folder.path()).mkdir("other");
        f.onNextDialog([](QWidget *dialog) { acceptFile(dialog, "other/code.unknown"); });
        f.press("saveImageBtn");
        // The folder is remembered although the unknown suffix keeps the picture from being
        // announced as saved.
        QCOMPARE(f.world.saveFolder, f.folder.filePath("other"));
        QCOMPARE(f.notices + f.savedFiles(), QStringList());
    }

    void thePanelMayDieUnderItsDialogs_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("replacesFile");
        QTest::newRow("reset question") << QByteArray("resetBtn1") << false;
        QTest::newRow("file dialog") << QByteArray("saveImageBtn") << false;
        QTest::newRow("file dialog's own question") << QByteArray("saveImageBtn") << true;
    }

    void thePanelMayDieUnderItsDialogs()
    {
        QFETCH(QByteArray, button);
        QFETCH(bool, replacesFile);
        PanelFixture f;
        QFile existing(f.folder.filePath("existing.jpg"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        f.open();
        QPointer<QWidget> opened;
        f.onNextDialog([&](QWidget *dialog) {
            opened = dialog;
            if (replacesFile)
                acceptFile(dialog, "existing.jpg");
            else
                delete f.panel;
        });
        // Choosing the existing file makes the dialog ask whether to replace it. This second
        // handler meets that question and deletes the panel with both dialogs still open.
        if (replacesFile)
            f.onNextDialog([&](QWidget *) { delete f.panel; });
        child<QPushButton>(f.panel, button)->click();

        QVERIFY(!f.panel && !opened);
        QCOMPARE(f.world.requests(ResetRequest).size(), 0);
        QCOMPARE(f.savedFiles(), QStringList{"existing.jpg"});
        // The file was created empty, so any other size would mean that a picture was written
        // after the panel was gone.
        QCOMPARE(existing.size(), 0);
    }
};

QTEST_MAIN(UserQRCodeTabWidgetTest)
#include "UserQRCodeTabWidgetTest.moc"
