#include "support/film.h"

#include "engine/paint/screenshot.h"

#include <QDir>

QStringList Film(Phone& phone, const QString& name, const std::function<QString(const QImage& frame)>& check,
                 const std::function<bool()>& isOver, double seconds) {
    QDir folder(TAVRIN_SCREENS_FOLDER "/" + name);
    folder.removeRecursively();
    if (!folder.mkpath("."))
        phone.Fail("Cannot make the folder of the film " + name);
    constexpr int quickCompression = 85;
    QStringList faults;
    QImage last;
    const double end = phone.machine.clock.seconds() + seconds;
    for (int frame = 0; phone.machine.clock.seconds() < end; ++frame) {
        phone.Step();
        const QImage picture = engine::Screenshot(phone.scene());
        // A frame that repeats the one before says nothing new.
        const QString file = folder.filePath(QString("%1.png").arg(frame, 3, 10, QChar('0')));
        if (picture != std::exchange(last, picture) && !picture.save(file, "PNG", quickCompression))
            phone.Fail("Cannot save a frame of the film " + name);
        if (const QString fault = check(picture); !fault.isEmpty())
            faults << QString("%1, frame %2: %3").arg(name).arg(frame).arg(fault);
        if (isOver && isOver())
            break;
    }
    return faults;
}

QStringList Film(Phone& phone, const QString& name, const std::function<QString(const QImage& frame)>& check,
                 double seconds) {
    return Film(phone, name, check, {}, seconds);
}

QString SizeName(const QSize& screen) {
    return QString("%1x%2").arg(screen.width()).arg(screen.height());
}
