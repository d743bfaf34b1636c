#pragma once

#include "Classes.h"
#include "FormDesign.h"

#include <memory>
#include <string_view>
#include <vector>

class QWidget;
class TControl;

// A top-level window that builds its controls from a design.
class TForm : public TComponent
{
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    String Caption() const;
    void SetCaption(const String& caption);
    int ClientWidth() const;
    int ClientHeight() const;

    void Show();
    void Close();

    TComponent* FindComponent(std::string_view name) const;
    int ControlCount() const { return static_cast<int>(Controls_.size()); }
    TControl* Controls(int index) const { return Controls_.at(static_cast<std::size_t>(index)).get(); }

    QWidget* Widget() const { return Window_.get(); }

    // Called once the form is built and stored; fires the creation event.
    void AfterConstruction();

    TNotifyEvent OnCreate;

    // A field of the form that the design fills by the control's name.
    struct TPublishedField {
        template <class T>
        TPublishedField(String name, T*& field)
            : Name(std::move(name)), Bind([&field](TComponent* component) {
                  field = dynamic_cast<T*>(component);
                  return field != nullptr;
              })
        {
        }
        String Name;
        std::function<bool(TComponent*)> Bind;
    };

    // A handler of the form that the design names in its events.
    struct TPublishedMethod {
        template <class F>
        TPublishedMethod(String name, F* form, void (F::*method)(TObject*))
            : Name(std::move(name)), Handler([form, method](TObject* Sender) { (form->*method)(Sender); })
        {
        }
        String Name;
        TNotifyEvent Handler;
    };

protected:
    // Creates the controls in the design's order, which is also their tab order,
    // fills the published fields and wires the events to the published handlers.
    void ReadDesign(const TFormDesign& design, const std::vector<TPublishedField>& fields,
                    const std::vector<TPublishedMethod>& methods);

private:
    std::unique_ptr<QWidget> Window_;
    std::vector<std::unique_ptr<TControl>> Controls_;
};
