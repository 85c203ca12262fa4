#pragma once

#include <QStringList>

/// While it lives, what is logged comes here and not to the console. One at a time.
class CapturedLog {
public:
    CapturedLog() : _usual(qInstallMessageHandler(_Take)) { _lines.clear(); }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() { qInstallMessageHandler(_usual); }

    QString text() const { return _lines.join('\n'); }

private:
    static void _Take(QtMsgType, const QMessageLogContext&, const QString& line) { _lines << line; }

    static inline QStringList _lines;
    QtMessageHandler _usual;
};
