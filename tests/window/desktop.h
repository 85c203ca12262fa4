#pragma once

#include <QImage>
#include <QProcess>
#include <xcb/xcb.h>

/// An X server of its own, with one program's window on it. A step that cannot be done throws.
class Desktop {
public:
    static constexpr int PatienceMillis = 120'000;

    Desktop();
    ~Desktop();

    /// Starts the program, and waits for its window.
    void Start(QProcess& program, const QString& title);
    QImage Look() const;
    void Click(QPoint position) const;
    /// Asks the window to close, as a window manager's button does.
    void CloseWindow() const;

private:
    QString _Xdotool(const QStringList& arguments) const;
    xcb_atom_t _Atom(std::string_view name) const;

    QProcess _server;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    xcb_connection_t* _connection = nullptr;
    xcb_window_t _window = 0;
};
