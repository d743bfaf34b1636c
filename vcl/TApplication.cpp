#include "TApplication.h"

#include "ErrorBox.h"
#include "TForm.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace {
TApplication TheApplication;
}

TApplication* Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    Finalize();
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (App_)
        return;
    // The form scales its design to the screen itself; Qt's scaling on top would apply it twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    App_ = std::make_unique<QApplication>(argc, argv);
    Title_ = TitleFromProgramFile(QCoreApplication::applicationFilePath().toStdString());
    const QIcon icon(QStringLiteral(":/MAINICON"));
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
    if (MainForm_) {
        MainForm_->Show();
        QApplication::exec();
    }
    Finalize();
}

void TApplication::Finalize()
{
    MainForm_ = nullptr;
    Forms_.clear();
    App_.reset();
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
        ShowException(e.Message);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error");
    }
}

void TApplication::ShowException(const String& message)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent && MainForm_)
        parent = MainForm_->Widget();
    ShowErrorBox(parent, Title_, message);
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
