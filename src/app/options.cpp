/*
 * Turns the command line into an Options that says what to do: run, show the help or the version,
 * or refuse with a fault. Options that take a value sit in a table, each with a function that
 * stores the value and tells whether it will do. Parsing stops at the first bad argument, and a
 * refusal carries nothing else that was parsed.
 */
#include "app/options.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The text for --size in `ValueOptions` repeats both limits, and has to change with them.
constexpr int SmallestSide = 200;
constexpr int LargestSide = 8192;

bool IsReadableFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

bool TakeData(Options& options, const QString& value) {
    options.dataFolder = value;
    const QFileInfo folder(value);
    // A folder that does not exist yet is accepted; something else in its place, such as a file,
    // is refused.
    return folder.isDir() || !folder.exists();
}

bool TakeSize(Options& options, const QString& value) {
    const auto match = QRegularExpression(R"(\A(\d+)x(\d+)\z)").match(value);
    // No match gives empty captures. toInt() makes 0 of those, and of numbers too large for an
    // int, so `fits` refuses both.
    options.windowSize = {match.captured(1).toInt(), match.captured(2).toInt()};
    const auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    return fits(options.windowSize.width()) && fits(options.windowSize.height());
}

bool TakeBackend(Options& options, const QString& value) {
    const auto settings = cloud::BackendSettings::Load(value);
    // A readable file with bad contents still gives true; its own fault waits in `options.fault`
    // for Parse to report. An unreadable one gives false, and so the general message.
    if (settings.isFaulted())
        options.fault = settings.fault().message;
    else
        options.backend = settings.value();
    return IsReadableFile(value);
}

bool TakeCamera(Options& options, const QString& value) {
    options.camera = value;
    return value == Options::DeviceCamera || IsReadableFile(value);
}

struct ValueOption {
    const char* name;
    const char* needs;
    bool (*take)(Options&, const QString& value);
};

constexpr ValueOption ValueOptions[] = {
    {"--data", "a folder", TakeData},
    {"--size", "a size such as 450x900, each side from 200 to 8192", TakeSize},
    {"--backend", "a readable file", TakeBackend},
    {"--camera", "\"device\" or a readable picture file", TakeCamera},
};

Options Refusal(const QString& fault) {
    return {.action = Options::Action::Refuse, .fault = fault.simplified()};
}

} // namespace

Options Options::Parse(const QStringList& arguments) {
    Options options{.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tavrin"};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return {.action = Action::ShowHelp};
        if (argument == "--version")
            return {.action = Action::ShowVersion};

        const QString name = argument.section('=', 0, 0);
        const auto* option = std::ranges::find(ValueOptions, name, &ValueOption::name);
        if (option == std::end(ValueOptions))
            return Refusal(QString("unknown option \"%1\"; --help lists the options").arg(argument));
        // "--size 450x900" takes the next argument, and "--data=/a=b" all that follows the first
        // '=', "/a=b". Past the last argument, value() gives an empty string, which is refused
        // below.
        const QString value = name == argument ? arguments.value(++i) : argument.section('=', 1);
        // A value that looks like an option means that the real one was left out, as in "--data
        // --size=450x900".
        if (value.isEmpty() || value.startsWith("--"))
            return Refusal(QString("%1 needs %2").arg(name, option->needs));
        if (!option->take(options, value))
            return Refusal(QString("%1 needs %2, not \"%3\"").arg(name, option->needs, value));
        if (!options.fault.isEmpty())
            return Refusal(options.fault);
    }
    return options;
}

// Ends without a line break, since main prints it with puts, which adds one.
QString Options::Help() {
    return R"(Usage: tavrin [options]

Tavrin, the food-ordering app, in a phone-shaped window.
The mouse is the finger, the wheel scrolls, and Escape is the back key.

  --data DIR             where everything is stored (default: ~/.local/share/tavrin)
  --size WxH             the window's size (default: 450x900); it shrinks to fit the screen
  --backend FILE         use the backend that FILE describes, in place of the local one
  --camera device|FILE   what the scanner sees: the machine's camera, or a picture
                         (default: a fresh invitation, or with --backend the machine's camera)
  --version              print the version
  --help                 print this text)";
}
