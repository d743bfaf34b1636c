// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "ErrorBox.h"
#include "TForm.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

TApplication* Application = nullptr;

namespace {

// What the window system was asked to open, for the one line that says it could not.
QByteArray DisplayTried()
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
    return "the X11 display \"" + display + '"';
}

// While the window system starts, its messages are held back: when it cannot
// open a display it would say so at length and then abort.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;
QByteArray ProgramName;

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldMessages.emplace_back(type, message);
        return;
    }
    std::fprintf(stderr, "%s: no display could be opened: tried %s\n", ProgramName.constData(),
                 DisplayTried().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
}

TApplication::~TApplication()
{
    MainForm_ = nullptr;
    Forms_.clear();
    App_.reset();
    Application = nullptr;
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (App_)
        return;
    // The form scales its design to the screen itself; Qt's scaling on top would apply it twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    ProgramName = QByteArray(argc > 0 ? argv[0] : "recognizer");
    ProgramName = ProgramName.mid(ProgramName.lastIndexOf('/') + 1);
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    App_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(HeldMessages, {}))
        qt_message_output(type, QMessageLogContext(), message);

    Title_ = TitleFromProgramFile(QCoreApplication::applicationFilePath().toStdString());
    LoadQtTranslation();
    LoadProgramIcon();
}

void TApplication::SetDesktopFileName(const String& name)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

// Qt's own texts, such as the text boxes' menu, in the user's language.
void TApplication::LoadQtTranslation()
{
    auto* translator = new QTranslator(App_.get());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

// The program's icon comes in several sizes, as PNG files in its resources
// under MAINICON. Reading them as PNG with no guessing keeps Qt from loading
// every image format plug-in to ask it.
void TApplication::LoadProgramIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/MAINICON"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        QImageReader reader(sizes.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    Forms_.push_back(std::move(form));
    if (!MainForm_)
        MainForm_ = created;
    created->AfterConstruction();
}

void TApplication::Run()
{
    if (!MainForm_)
        return;
    MainForm_->Show();
    QApplication::exec();
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::HandleException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowException(Exception(e.what()));
    } catch (...) {
        ShowException(Exception("Unknown error"));
    }
}

void TApplication::ShowException(const Exception& error)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent && MainForm_)
        parent = MainForm_->Widget();
    ShowErrorBox(parent, Title_, error);
}

String TitleFromProgramFile(const String& path)
{
    QString name = QString::fromStdString(path);
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.toStdString();
}
