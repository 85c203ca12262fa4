/*
 * Filters a message by the global switches, its source and its kind's own switch, then writes it
 * as rich text to the history and as plain text to the console and, if enabled, a file. Log looks
 * the kind up in a table and CanLog decides; the history and the file name persist between calls.
 */
#include "orvane/utilities/logger.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "orvane/constants.h"
#include "orvane/controllers/io_controller.h"
#include "orvane/utilities/date_time_helper.h"
#include "orvane/utilities/string_helper.h"

#include <QDebug>

#include <array>

namespace Kestrelworks::Orvane::Utilities::Logger {

namespace {

struct Kind {
    const char* name;
    Color color;
    // A pointer, so the switch is read at the time of logging and later changes take effect.
    const SceneStatic<bool>* isLogged;
};

// In the order of `LogType`.
constexpr std::array<Kind, 8> Kinds{{
    {"SETUP", Color::Rgb(0x00FFFF), &Constants::LogSetups},
    {"UNSET", Color::Rgb(0x0000FF), &Constants::LogUnsets},
    {"OPTIMISATION", Color::Rgb(0x808080), &Constants::LogOptimisations},
    {"PRIMARY_INFO", Black, &Constants::LogPrimaryInfos},
    {"SECONDARY_INFO", White, &Constants::LogSecondaryInfos},
    {"SUCCESS", Color::Rgb(0x00FF00), &Constants::LogSuccesses},
    {"ERROR", Color::Rgb(0xFF0000), &Constants::LogErrors},
    {"WARNING", Color::Rgb(0xFFFF00), &Constants::LogWarnings},
}};

SceneStatic<QString> fileName;
SceneStatic<QStringList> history;

bool CanLog(const OrvaneBase* source, const Kind& kind, const QString& log) {
    if (!IsOn() || (source && source->excludeFromLogger()) || !*kind.isLogged)
        return false;
    // While the switch is off, these two messages are dropped; they are recognised by their whole
    // text.
    return Constants::LogIsNullAndIsReadyErrors || (log != Logs::IsNull && log != Logs::NotIsReady);
}

void AppendToFile(const QString& line) {
    // Named at the first line and then kept, so later lines go to the same file.
    if (fileName->isEmpty())
        fileName = "Log_" + DateTimeHelper::UtcNow().toString("yyyyMMdd_HHmmss") + ".txt";
    IOController::AppendAllText(line + '\n', fileName, CurrentDevice().profile.persistentDataPath);
}

} // namespace

bool IsOn() {
    return !ApplicationController::IsNull() && !Constants::DisableLogger && !Constants::ExcludeAllFromLogger;
}

void Log(const QString& log, LogType logType, const OrvaneBase* source) {
    // The enum's value is the row: ERROR is 6 and finds the seventh. A type without a row makes
    // at() throw.
    const Kind& kind = Kinds.at(std::size_t(logType));
    if (!CanLog(source, kind, log))
        return;

    const QString label = kind.name + QString(" : ");
    // typeid on the object gives its most derived class, even before the first hook has filled in
    // type().
    const QString author = source ? " by " + ClassName(&typeid(*source)) : QString();
    const QString time = " @ " + QLocale::c().toString(DateTimeHelper::UtcNow(), "hh:mm:ss.zzz AP");

    using namespace StringHelper;
    history->append(WrapWithColor(WrapWithBold(label), kind.color) + WrapWithColor(Literal(log), White) +
                    WrapWithColor(WrapWithBold(author), Black) + WrapWithColor(WrapWithItalic(time), Black));
    // For example "SUCCESS : Ready by MemoryOptimiser @ 09:05:07.012 AM".
    const QString line = label + log + author + time;
    qInfo().noquote() << line;
    if (Constants::UseLogFile)
        AppendToFile(line);
}

const QStringList& History() {
    return history;
}

} // namespace Kestrelworks::Orvane::Utilities::Logger
