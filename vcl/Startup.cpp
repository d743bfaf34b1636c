// SPDX-License-Identifier: MIT
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QTranslator>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

QByteArray ProgramName;

// The X client library belongs to Qt's platform plug-in, which has loaded it
// by the time these are needed. Linking it into the program as well would put
// it into every symbol look-up while the program starts.
template <class Function> Function* FromXcb(const char* name)
{
    static void* const library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// Output written straight to standard error, by the X library for one, is
// taken aside into a memory file while it is held.
class HeldStandardError
{
public:
    void Hold()
    {
        std::fflush(stderr);
        held_ = memfd_create("held-stderr", MFD_CLOEXEC);
        saved_ = held_ < 0 ? -1 : dup(STDERR_FILENO);
        if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0)
            Close();
    }

    // Gives standard error back and returns what was written meanwhile.
    QByteArray Release()
    {
        if (held_ < 0)
            return {};
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        QByteArray written;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t count = pread(held_, buffer, sizeof buffer, at);
            if (count <= 0)
                break;
            written.append(buffer, count);
            at += count;
        }
        Close();
        return written;
    }

private:
    void Close()
    {
        if (saved_ >= 0)
            close(saved_);
        if (held_ >= 0)
            close(held_);
        saved_ = held_ = -1;
    }

    int held_ = -1;
    int saved_ = -1;
};

HeldStandardError HeldOutput;
std::vector<std::pair<QtMsgType, QString>> HeldMessages;

void WriteToStandardError(const QByteArray& text)
{
    for (qsizetype at = 0; at < text.size();) {
        const ssize_t count = write(STDERR_FILENO, text.constData() + at, static_cast<size_t>(text.size() - at));
        if (count <= 0)
            return;
        at += count;
    }
}

// A server's own words, made fit for the middle of our line: its first line,
// printable ASCII only, not too long, starting in lower case as a clause does.
QByteArray AsClause(const QByteArray& said)
{
    QByteArray clause;
    for (char c : said.trimmed()) {
        if (c == '\n' || c == '\r' || clause.size() == 200)
            break;
        clause += (c >= ' ' && c <= '~') ? c : '?';
    }
    clause = clause.trimmed();
    if (clause.size() > 1 && std::isupper(static_cast<unsigned char>(clause[0])) &&
        !std::isupper(static_cast<unsigned char>(clause[1])))
        clause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clause[0])));
    return clause;
}

// Why an X display could not be opened. A server that refuses a client says
// why, and the X library writes that to standard error: it is in `serverSaid`
// when Qt's own attempt met it. Otherwise one more attempt of our own tells
// what went wrong.
QByteArray WhyTheX11DisplayFailed(const QByteArray& display, const QByteArray& serverSaid)
{
    if (const QByteArray said = AsClause(serverSaid); !said.isEmpty())
        return said;
    const auto connect = FromXcb<decltype(xcb_connect)>("xcb_connect");
    const auto hasError = FromXcb<decltype(xcb_connection_has_error)>("xcb_connection_has_error");
    const auto disconnect = FromXcb<decltype(xcb_disconnect)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return "the X client library could not be loaded";
    HeldStandardError probeSaid;
    probeSaid.Hold();
    errno = 0;
    xcb_connection_t* connection = connect(display.constData(), nullptr);
    const int connectError = errno;
    const int error = hasError(connection);
    disconnect(connection);
    const QByteArray said = AsClause(probeSaid.Release());
    if (!said.isEmpty())
        return said;
    switch (error) {
    case 0: // this time it answered
        return "it closed the connection before answering";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "that is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "it has no such screen";
    case XCB_CONN_ERROR:
        break;
    default:
        return "the connection failed";
    }
    switch (connectError) {
    case ECONNREFUSED:
    case ENOENT:
        return "connection refused";
    case 0:
    case EAGAIN:
        return "it closed the connection before answering";
    default:
        return AsClause(std::strerror(connectError));
    }
}

// What the window system was asked to open, and why it could not.
QByteArray DisplayTried(const QByteArray& serverSaid)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland")) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return "the Wayland display \"" + (display.isEmpty() ? QByteArray("wayland-0") : display) + '"';
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return "the display of the platform \"" + platform + '"';
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "an X11 display, but DISPLAY is not set";
    return "the X11 display \"" + display + "\": " + WhyTheX11DisplayFailed(display, serverSaid);
}

// While the window system starts, its messages are held back: when it cannot
// open a display it would say so at length and then abort.
// The program does not try again. An X server closes a connection before
// answering it only while it resets, which it does when its last client has
// left: on a desktop, when the session ends. The line names that case, so
// that whoever starts the program on a bare server can start it again.
void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldMessages.emplace_back(type, message);
        return;
    }
    const QByteArray tried = DisplayTried(HeldOutput.Release());
    std::fprintf(stderr, "%s: no display could be opened: tried %s\n", ProgramName.constData(), tried.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

xcb_connection_t* X11Connection = nullptr;
decltype(xcb_connection_has_error)* X11ConnectionHasError = nullptr;
QByteArray X11Display;
QtMessageHandler PassMessageOn = nullptr;

// Once the connection has broken, Qt's event thread, Xlib's I/O error path
// and the painting code each have something to say about it; the first of
// them to get here says it in one line for all.
void EndIfTheDisplayIsLost(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (X11ConnectionHasError(X11Connection)) {
        // Never unlocked: another thread that gets here waits for the end.
        static std::mutex saying;
        saying.lock();
        std::fprintf(stderr, "%s: the connection to the X11 display \"%s\" was lost\n", ProgramName.constData(),
                     X11Display.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    PassMessageOn(type, context, message);
}

} // namespace

namespace Startup {

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv)
{
    // The form scales its design to the screen itself; Qt's scaling on top would apply it twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    ProgramName = QByteArray(argc > 0 ? argv[0] : "recognizer");
    ProgramName = ProgramName.mid(ProgramName.lastIndexOf('/') + 1);

    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    HeldOutput.Hold();
    auto application = std::make_unique<QApplication>(argc, argv);
    WriteToStandardError(HeldOutput.Release());
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(HeldMessages, {}))
        qt_message_output(type, QMessageLogContext(), message);
    return application;
}

void EndQuietlyOnLostDisplay()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may offer the interface without an X connection of their own.
    if (X11Connection || !x11 || !x11->connection())
        return;
    X11ConnectionHasError = FromXcb<decltype(xcb_connection_has_error)>("xcb_connection_has_error");
    if (!X11ConnectionHasError)
        return;
    X11Connection = x11->connection();
    X11Display = qgetenv("DISPLAY");
    PassMessageOn = qInstallMessageHandler(EndIfTheDisplayIsLost);
}

void CloseWindowSystem(std::unique_ptr<QApplication> application)
{
    if (X11Connection) {
        qInstallMessageHandler(PassMessageOn);
        X11Connection = nullptr;
    }
    application.reset();
}

void LoadQtTranslation(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

// The sizes are in the resources under MAINICON, stored uncompressed, each as
// its width and height (32-bit numbers) and then its rows of premultiplied
// ARGB32 pixels: decoded when the program was built, so that starting it
// decodes nothing.
void LoadProgramIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/MAINICON"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        const QResource resource(sizes.filePath(name));
        if (resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
            continue;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        constexpr qint64 header = sizeof width + sizeof height;
        if (resource.size() < header)
            continue;
        std::memcpy(&width, resource.data(), sizeof width);
        std::memcpy(&height, resource.data() + sizeof width, sizeof height);
        const qint64 bytes = static_cast<qint64>(width) * height * 4;
        if (width == 0 || width > 1024 || height == 0 || height > 1024 || resource.size() != header + bytes)
            continue;
        QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), resource.data() + header, static_cast<std::size_t>(bytes));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

} // namespace Startup
