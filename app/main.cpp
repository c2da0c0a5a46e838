// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppShell.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {

// Reads the command line, picks the data folder, builds the AppShell and runs the event loop. With
// --screenshot a timer saves the window and ends the program. The exit code is 2 for a bad delay
// and 1 when the window does not load or the picture cannot be saved; otherwise it comes from the
// event loop.
constexpr auto kDataDirEnv = "QUAVOLIN_DATA_DIR";

// The option, else the environment, else the platform's place for app data.
QString dataDirFrom(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // An option that is set wins even if its value is empty, while an empty environment variable
    // counts as unset.
    if (parser.isSet(option))
        return parser.value(option);
    if (const QString fromEnv = qEnvironmentVariable(kDataDirEnv); !fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Set before the data folder is chosen, because Qt builds AppDataLocation from the application
    // name.
    QGuiApplication::setApplicationName(QStringLiteral("Quavolin"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QUAVOLIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lyrics, chords and cues over your backing tracks."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the app's files in DIR (else $%1).").arg(kDataDirEnv), QStringLiteral("DIR"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to FILE (PNG) and quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption screenshotAfter(QStringLiteral("screenshot-after"),
                                             QStringLiteral("Take the screenshot after SECONDS (default 1)."),
                                             QStringLiteral("SECONDS"), QStringLiteral("1"));
    parser.addOptions({dataDir, screenshot, screenshotAfter});
    // For --help, --version or an unknown option this call ends the program itself, before the
    // shell exists.
    parser.process(app);

    // The delay is checked even without --screenshot; the default "1" passes.
    bool secondsOk = false;
    const double shotAfter = parser.value(screenshotAfter).toDouble(&secondsOk);
    if (!secondsOk || shotAfter < 0) {
        QTextStream(stderr) << "--screenshot-after wants a number of seconds, not "
                            << parser.value(screenshotAfter) << "\n";
        return 2;
    }

    // Declared after app, so the window and engine are gone before the application object is.
    quavolin::AppShell shell(dataDirFrom(parser, dataDir));
    if (!shell.start())
        return 1;

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // The delay is cut to whole milliseconds: 1.5 gives 1500. The timer fires inside exec(),
        // while shell is still alive on the stack.
        QTimer::singleShot(int(shotAfter * 1000), &app, [&shell, file] {
            const bool saved = shell.window()->grabWindow().save(file, "PNG");
            if (!saved)
                QTextStream(stderr) << "Could not save the screenshot to " << file << "\n";
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
