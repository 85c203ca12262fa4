#pragma once

#include "cloud/backend_settings.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

/// What the command line asks for.
struct Options {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    static constexpr auto DeviceCamera = "device";

    /// `arguments` leaves out the program's name. Needs no display.
    static Options Parse(const QStringList& arguments);
    static QString Help();

    Action action = Action::Run;
    QString fault; ///< one line, when the action is to refuse

    QString dataFolder;
    QSize windowSize{450, 900};
    std::optional<cloud::BackendSettings> backend; ///< none for the local one
    QString camera;                                ///< `DeviceCamera`, a picture file, or empty for the default
};
