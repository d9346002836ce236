/*
 * Parses the command line, then either opens the host window on one sample world or renders the
 * screens to picture files and exits. The options are read before QApplication is constructed,
 * because a screenshot folder makes main switch Qt to the offscreen platform, and Qt picks its
 * platform in that constructor. A bad option ends with status 2, and help is printed before a
 * display is looked for. On the window path the world is populated and given its password before
 * MainWindow is built, and as the earlier local it also outlives the window.
 */
#include "MainWindow.h"
#include "screens/Screens.h"

#include <world/Look.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>

#include <cstdio>

using namespace StandIn;

namespace {

// The usage text states this bound by hand, so change both together.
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
    // Zero means that the name given to --as is not in the table of viewers.
    quint64 viewer;
    int classSize;
    QString screenshotFolder;
    bool help;
};

// Read before the application exists, since the options decide which platform it runs on. On a bad option, says what
// is wrong in error.
std::optional<Options> parseOptions(int argc, char **argv, QString &error)
{
    QStringList arguments;
    // The program name goes in too, because QCommandLineParser::parse() skips the first element.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    parser.addOptions({
        {"as", {}, "who", "owner"},
        {"members", {}, "n", QString::number(Sample::DefaultClassSize)},
        {"screenshots", {}, "dir"},
        QCommandLineOption("help"),
    });
    // parse() only reports a problem, whereas process() would print it and exit by itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return {};
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return {};
    }

    const QHash<QString, quint64> viewers{{"owner", Sample::Owner},
                                          {"teacher", Sample::Teacher},
                                          {"student", Sample::Student},
                                          {"outsider", Sample::Outsider}};
    // Bad values turn into 0 here and are caught below: "--members abc" gives a class size of 0,
    // which is under the minimum.
    const Options options{viewers.value(parser.value("as")), parser.value("members").toInt(),
                          parser.value("screenshots"), parser.isSet("help")};
    if (options.viewer == 0)
        error = QStringLiteral("Unknown user for --as: %1").arg(parser.value("as"));
    else if (options.classSize < Sample::MinimumClassSize || options.classSize > LargestClass)
        error =
            QStringLiteral("--members takes a number from %1 to %2").arg(Sample::MinimumClassSize).arg(LargestClass);
    else if (parser.isSet("screenshots") && options.screenshotFolder.isEmpty())
        error = QStringLiteral("--screenshots takes a folder");
    // An empty error is the sign of success, so the caller has to pass in an empty string.
    return error.isEmpty() ? std::optional(options) : std::nullopt;
}

// Qt would abort with a message about its platform plugin.
bool hasDisplay()
{
    // A platform named by the user counts as a display, so QT_QPA_PLATFORM=offscreen gets through
    // without X11 or Wayland.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int render(const Options &options)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    // Static, because a lambda that captures nothing can still use it, and only such a lambda
    // converts to the plain function pointer that Qt takes.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(
                    QLatin1String("This plugin does not support"))) // The offscreen platform, for every window.
                print(type, context, text);
        });
    // Makes a world for each screen, so main creates none on this path.
    if (!renderScreens(options.screenshotFolder, options.classSize))
        return EXIT_FAILURE;
    std::printf("The screens are in %s\n", qPrintable(options.screenshotFolder));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    QString error;
    const auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), Usage);
        return UsageError;
    }
    if (options->help) {
        std::fputs(Usage, stdout);
        return EXIT_SUCCESS;
    }

    const bool headless = !options->screenshotFolder.isEmpty();
    if (!headless && !hasDisplay()) {
        std::fputs("There is no display to open the window on. --screenshots DIR renders the screens to files.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt heeds this attribute only if it is set before the application object exists.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrio"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    applyLook();
    if (headless)
        return render(*options);

    World world;
    Sample::populate(world, options->viewer, options->classSize);
    // The default applies only when the variable is unset; one set to an empty string gives an
    // empty password.
    world.password = qEnvironmentVariable("ZENTRIO_PASSWORD", Sample::DefaultPassword);
    MainWindow window;
    window.show();
    return QApplication::exec();
}
