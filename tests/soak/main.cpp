/*
 * Reads the seed and the length of the run from the command line, sets up Qt without a screen, and
 * hands over to soak::Run, whose result becomes the exit status. A wrong option ends the program
 * before the application object exists. What must hold for the whole process, such as the fixed
 * hash seed, is set first.
 */
#include "soak/run.h"
#include "support/small_disk.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int WrongUsage = 2;
// One day, or 1440 minutes.
constexpr double MostMinutes = 24 * 60;

constexpr auto Help = R"(Usage: tavrin-soak --seed N --minutes M [--trace]

Drives the app on a phone without a screen, at random, over a bad network and on disks that fill up, and fails at
the first fault. It ends with 0, with 1 at a fault, with 2 for a wrong option, and with 77 for a run without a fault
where the system gives no small disks, so that no disk filled up and no write was cut short.

  --seed N      the same seed gives the same run; an odd one begins as a newcomer, an even one signed in; one
                that 3 divides serves the backend on loopback, and the app and the neighbour reach it over HTTP
  --minutes M   of the app's own time
  --trace       print every step, and not only the last ones before a fault
  --help        print this text)";

// The text is squeezed onto one line, and the status returned is for main to pass on.
int Refuse(const QString& fault) {
    std::fprintf(stderr, "tavrin-soak: %s\n", qUtf8Printable(fault.simplified()));
    return WrongUsage;
}

} // namespace

int main(int argc, char** argv) {
    SmallDisk::PrepareProcess(); // while there is one thread
    // Qt otherwise seeds its hashes at random, and the order of a QHash or QSet would differ
    // between two runs of the same seed.
    QHashSeed::setDeterministicGlobalSeed();
    QCommandLineParser options;
    options.addOptions(
        {{"seed", {}, "N"}, {"minutes", {}, "M"}, QCommandLineOption("trace"), QCommandLineOption("help")});
    // parse only reports an error, where process would end the program with a status of its own.
    if (!options.parse(QStringList(argv, argv + argc)))
        return Refuse(options.errorText() + " --help lists the options.");
    if (options.isSet("help")) {
        std::puts(Help);
        return EXIT_SUCCESS;
    }
    if (!options.positionalArguments().isEmpty())
        return Refuse(QString("\"%1\" is no option. --help lists them.").arg(options.positionalArguments().first()));
    bool hasSeed = false;
    // A missing, negative or too large seed also leaves hasSeed false.
    const quint32 seed = options.value("seed").toUInt(&hasSeed);
    if (!hasSeed)
        return Refuse("--seed needs a whole number, 0 or more.");
    const double minutes = options.value("minutes").toDouble();
    // Written as a negation so that NaN is refused too; text that is no number reads as 0.
    if (!(minutes > 0 && minutes <= MostMinutes))
        return Refuse(QString("--minutes needs a number above 0, up to %1.").arg(MostMinutes));

    // Qt picks its platform while the application is constructed, so this must come before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to this count, so it must outlive the application.
    int nameOnly = 1; // the options are ours, not Qt's
    const QGuiApplication application(nameOnly, argv);
    return soak::Run(seed, minutes, options.isSet("trace"));
}
