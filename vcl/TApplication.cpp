// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "ErrorBox.h"
#include "Startup.h"
#include "TForm.h"

#include <QApplication>
#include <QWidget>

#include <utility>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
}

TApplication::~TApplication()
{
    MainForm_ = nullptr;
    Forms_.clear();
    Startup::CloseWindowSystem(std::move(App_));
    Application = nullptr;
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (App_)
        return;
    App_ = Startup::OpenWindowSystem(argc, argv);
    Startup::EndQuietlyOnLostDisplay();
    Title_ = TitleFromProgramFile(QCoreApplication::applicationFilePath().toStdString());
    Startup::LoadQtTranslation(*App_);
    Startup::LoadProgramIcon();
}

void TApplication::SetDesktopFileName(const String& name)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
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
