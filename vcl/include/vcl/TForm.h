// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/NativeHandle.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/FormDesign.h"

#include <memory>
#include <string_view>
#include <vector>

class TControl;

// A top-level window that builds itself and its controls from a design.
class TForm : public TComponent
{
public:
    ~TForm() override;

    String Caption() const;
    void SetCaption(const String& caption);
    int ClientWidth() const;
    int ClientHeight() const;

    void Show();

    TComponent* FindComponent(std::string_view name) const;
    int ControlCount() const { return static_cast<int>(Controls_.size()); }
    TControl* Controls(int index) const { return Controls_.at(static_cast<std::size_t>(index)).get(); }

    // Called once the form is built and stored; fires the creation event.
    void AfterConstruction();

    TNotifyEvent OnCreate;

    // A field of the form that the design fills with the control of the same name.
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
    // A form of a class that reads its design.
    explicit TForm(TComponent* Owner);

    // Lays the design out for the screen and makes the window from it with its
    // controls in its order, their tab order from its tab column; fills the
    // published fields and wires the events to the published handlers. Every
    // control must have its field and every field its control; anything that
    // does not match raises an Exception.
    void ReadDesign(const TFormDesign& design, const std::vector<TPublishedField>& fields,
                    const std::vector<TPublishedMethod>& methods);

private:
    friend struct TNativeAccess;

    void CreateControls(const TFormDesign& laidOut, const std::vector<TPublishedMethod>& methods);
    void FollowNamesForAssistiveTechnology(const std::vector<TControlDesign>& rows);
    void BindFields(const std::vector<TPublishedField>& fields);

    // The control of that name and kind, which `user` refers to; raises an Exception if there is none.
    template <class TKind> TKind* FindControl(const String& name, const String& user) const
    {
        if (auto* control = dynamic_cast<TKind*>(FindComponent(name)))
            return control;
        throw Exception("Control '" + user + "' refers to '" + name + "', which is not a control of its kind in " +
                        Name());
    }

    TNativeHandle<TNativeForm> Native_; // made by ReadDesign
    // After the window, so that they go before it.
    std::vector<std::unique_ptr<TControl>> Controls_;
    std::vector<std::size_t> TabOrder_; // of Controls_, as laid out
};

// The field and its name are written once, so they cannot drift apart.
#define PUBLISHED_FIELD(Field) TForm::TPublishedField(#Field, Field)
#define PUBLISHED_METHOD(FormClass, Method) TForm::TPublishedMethod(#Method, this, &FormClass::Method)
