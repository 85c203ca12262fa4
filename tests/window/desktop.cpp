/*
 * Starts a private Xvfb server, runs a program on it, and lets a test look at the program's
 * window, click in it and close it. Pictures and the closing message go over an xcb connection,
 * while finding the window and clicking are left to xdotool. `Start` must come before the other
 * steps, as it finds the window that they act on.
 */
#include "window/desktop.h"

namespace {

// The caller owns an xcb reply and must release it with `free`, which the returned pointer does. A
// failed request gives null, and that throws here.
template <class Reply>
auto Checked(Reply* reply) {
    if (!reply)
        throw std::runtime_error("The X server refused a request: is the window gone?");
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

} // namespace

Desktop::Desktop() {
    // With `-displayfd 1` the server picks a free display number and prints it once it is ready,
    // so the line read below is also the sign to connect.
    _server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x1100x24"});
    while (!_server.canReadLine())
        if (!_server.waitForReadyRead(PatienceMillis))
            throw std::runtime_error("Xvfb did not start: " + _server.readAllStandardError().toStdString());

    // A line "7\n" becomes ":7".
    const QByteArray display = ':' + _server.readLine().trimmed();
    _connection = xcb_connect(display.constData(), nullptr);
    _environment.insert("DISPLAY", display);
    _environment.insert("QT_QPA_PLATFORM", "xcb");
    _environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
}

Desktop::~Desktop() {
    xcb_disconnect(_connection);
    _server.terminate();
    _server.waitForFinished();
}

void Desktop::Start(QProcess& program, const QString& title) {
    program.setProcessEnvironment(_environment);
    program.start();
    // The anchors keep out windows whose title merely contains this one. `--sync` waits until a
    // window matches.
    _window = _Xdotool({"search", "--sync", "--onlyvisible", "--name", '^' + title + '$'}).toUInt();
}

QImage Desktop::Look() const {
    const auto box = Checked(xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, _window), nullptr));
    const auto request =
        xcb_get_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, _window, 0, 0, box->width, box->height, ~0U);
    const auto pixels = Checked(xcb_get_image_reply(_connection, request, nullptr));
    // The image only borrows the reply's bytes, which are freed on return, hence the deep copy.
    return QImage(xcb_get_image_data(pixels.get()), box->width, box->height, QImage::Format_RGB32).copy();
}

void Desktop::Click(QPoint position) const {
    _Xdotool({"mousemove", "--window", QString::number(_window), QString::number(position.x()),
              QString::number(position.y()), "click", "1"});
}

void Desktop::CloseWindow() const {
    xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = _window, .type = _Atom("WM_PROTOCOLS")};
    // The program is asked through the WM_DELETE_WINDOW protocol, so it can shut down in its own
    // way and give an exit code.
    message.data.data32[0] = _Atom("WM_DELETE_WINDOW");
    xcb_send_event(_connection, false, _window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // xcb buffers requests and no reply is awaited here, so without the flush the message might
    // stay unsent.
    xcb_flush(_connection);
}

QString Desktop::_Xdotool(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(_environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(PatienceMillis) || tool.exitCode() != 0)
        throw std::runtime_error("Failed: xdotool " + arguments.join(' ').toStdString());
    return tool.readAllStandardOutput().trimmed();
}

xcb_atom_t Desktop::_Atom(std::string_view name) const {
    const auto request = xcb_intern_atom(_connection, false, name.size(), name.data());
    return Checked(xcb_intern_atom_reply(_connection, request, nullptr))->atom;
}
