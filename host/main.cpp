#include "MainWindow.h"
#include "screens/Screens.h"

#include <world/Look.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>

#include <cstdio>

using namespace StandIn;

namespace {

constexpr int LargestClass = 100000;
constexpr int UsageError = 2;

constexpr char Usage[] = R"(Usage: scripts/run [options]
  --as owner|teacher|student|outsider  who is signed in (default: owner)
  --members N                          the size of the sample class, 3 to 100000 (default: 28)
  --screenshots DIR                    render every screen to DIR/<name>.png, with no display, and exit
  --help                               show this text
ZENTRIO_PASSWORD in the environment sets the sample account's password.
)";

struct Options
{
    quint64 viewer;
    int classSize;
    QString screenshotFolder;
    bool help;
};

// Read before the application exists, since the options decide which platform it runs on.
std::optional<Options> parseOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    parser.addOptions({
        {"as", {}, "who", "owner"},
        {"members", {}, "n", QString::number(Sample::DefaultClassSize)},
        {"screenshots", {}, "dir"},
        QCommandLineOption("help"),
    });
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return {};

    const QHash<QString, quint64> viewers{{"owner", Sample::Owner},
                                          {"teacher", Sample::Teacher},
                                          {"student", Sample::Student},
                                          {"outsider", Sample::Outsider}};
    const Options options{viewers.value(parser.value("as")), parser.value("members").toInt(),
                          parser.value("screenshots"), parser.isSet("help")};
    const bool valid = options.viewer != 0 && options.classSize >= Sample::MinimumClassSize
                       && options.classSize <= LargestClass
                       && parser.isSet("screenshots") != options.screenshotFolder.isEmpty();
    return valid ? std::optional(options) : std::nullopt;
}

int render(const Options &options)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(
                    QLatin1String("This plugin does not support"))) // The offscreen platform, for every window.
                print(type, context, text);
        });
    if (!renderScreens(options.screenshotFolder, options.classSize))
        return EXIT_FAILURE;
    std::printf("The screens are in %s\n", qPrintable(options.screenshotFolder));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options || options->help) {
        std::fputs(Usage, options ? stdout : stderr);
        return options ? EXIT_SUCCESS : UsageError;
    }

    const bool headless = !options->screenshotFolder.isEmpty();
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrio"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    applyLook();
    if (headless)
        return render(*options);

    World world;
    Sample::populate(world, options->viewer, options->classSize);
    world.password = qEnvironmentVariable("ZENTRIO_PASSWORD", Sample::DefaultPassword);
    MainWindow window;
    window.show();
    return QApplication::exec();
}
