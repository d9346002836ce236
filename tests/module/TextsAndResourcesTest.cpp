// What the host has to supply: translations keyed by class, and resources under fixed paths.
#include "ExportedWidgets.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Catalogue = QSet<QPair<QString, QString>>; // Context and text.

// Returns each context and source text pair of a .ts file. A malformed file yields the pairs read
// before the error.
Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    Catalogue catalogue;
    QString context;
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a .ts file a context's name comes before its messages, so the last name read holds
        // for each source until the next one.
        if (xml.name() == "name")
            context = xml.readElementText();
        else if (xml.name() == "source")
            catalogue.insert({context, xml.readElementText()});
    }
    return catalogue;
}

// Starts every text with a mark, which survives eliding, and notes what it was asked for.
class MarkingTranslator : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *text, const char *, int) const override
    {
        // Contexts such as QLineEdit belong to Qt. The null string means no translation, so Qt
        // falls back to the source text, and the pair is not noted.
        if (context[0] == 'Q')
            return {};
        asked.insert({context, text});
        return QStringLiteral("§") + text;
    }

    mutable Catalogue asked;
};

QStringList textsOf(const QWidget *widget)
{
    QStringList texts{widget->toolTip()};
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        texts << plainText(label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget); edit && !edit->inherits("VyrDateEdit"))
        texts << edit->placeholderText();
    // Keeps only texts with two Latin letters in a row: "OK" stays, while "3/5" and an empty tool
    // tip drop out.
    return texts.filter(QRegularExpression("[A-Za-z]{2}"));
}

} // namespace

class TextsAndResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares what lupdate finds in the sources with what the widgets ask for at run time. A
    // translation is looked up by context and text, so a pair that differs between the two would
    // never be found.
    void lupdateFindsEachTextUnderTheClassThatShowsIt()
    {
        const QTemporaryDir folder;
        QProcess lupdate;
        const QString library = QStringLiteral(SOURCE_DIR "/im/UserInfo");
        lupdate.start(LUPDATE, {"-silent", "-I", library, library, "-ts", folder.filePath("module_en.ts")});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.readAllStandardError(), ""); // It warns of a tr() that it cannot place.
        const Catalogue found = readCatalogue(folder.filePath("module_en.ts"));

        Fixture f(0); // With nobody signed in, every text on a new widget is the module's own.
        MarkingTranslator translator;
        // Installed before any widget is made, because texts set in a constructor are translated
        // there.
        QCoreApplication::installTranslator(&translator);
        for (const WidgetFactory make : EmbeddableWidgets) {
            // Starts afresh for each widget, so that its requests are checked against its own
            // classes only.
            translator.asked.clear();
            const std::unique_ptr<QWidget> widget(make(nullptr));
            // className() names the most derived class. A text asked for under a base class passes
            // only if a part of exactly that class is present too.
            QSet<QString> classes{widget->metaObject()->className()};
            for (const QWidget *part : widget->findChildren<QWidget *>()) {
                classes.insert(part->metaObject()->className());
                for (const QString &text : textsOf(part))
                    QVERIFY2(text.contains("§"), qPrintable("Not translated: " + text));
            }
            for (const auto &[context, text] : std::as_const(translator.asked))
                QVERIFY2(classes.contains(context) && found.contains({context, text}),
                         qPrintable(context + ": " + text));
        }
    }

    void everyResourcePathExists()
    {
        // Matches only paths written out in full up to the extension; one with a placeholder such
        // as %1 in it is passed over.
        const QRegularExpression resourcePath(R"(:/[\w/@.-]+\.(svg|png|qss))");
        QSet<QString> named;
        for (const char *folder : {SOURCE_DIR "/im", SOURCE_DIR "/platform", SOURCE_DIR "/host"}) {
            for (QDirIterator sources(folder, {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files,
                                      QDirIterator::Subdirectories);
                 sources.hasNext();) {
                QFile source(sources.next());
                QVERIFY(source.open(QIODevice::ReadOnly));
                for (auto paths = resourcePath.globalMatch(source.readAll()); paths.hasNext();)
                    named.insert(paths.next().captured());
            }
        }
        // Shows that the scan works: with nothing found, the loop below would pass without
        // checking anything.
        QVERIFY(named.contains(":/im/images/common/shadow.png"));
        // Images must also decode, while a style sheet only has to exist.
        for (const QString &path : std::as_const(named))
            QVERIFY2(path.endsWith(".qss") ? QFile::exists(path) : !QImage(path).isNull(), qPrintable(path));
    }
};

QTEST_MAIN(TextsAndResourcesTest)
#include "TextsAndResourcesTest.moc"
