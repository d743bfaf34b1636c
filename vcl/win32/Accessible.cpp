// SPDX-License-Identifier: MIT
// What a screen reader is told of a control, through Active Accessibility
// (UI Automation reads the same through its proxy for it): the system's own
// object for the control's client area, with the name and the description
// that the form gives the control. Wine's dynamic annotation
// (IAccPropServices) is a stub, so each control answers WM_GETOBJECT itself.
#include "Win32Native.h"

#include <oleacc.h>

#include <new>

namespace {

// Active Accessibility's library, and COM for its objects, come when a screen
// reader first asks, not when the program starts: loading them at start-up
// cost a fifth more CPU time to the first paint under Wine.
struct Library {
    // The types come from the headers through decltype, which names a function without calling it,
    // so nothing here needs these libraries at link time. A pointer stays null when its library or
    // its function is not found.
    decltype(&CreateStdAccessibleObject) CreateStandard = nullptr;
    decltype(&LresultFromObject) Result = nullptr;
    decltype(&SysAllocStringLen) AllocateString = nullptr;
    decltype(&CoUninitialize) EndCom = nullptr;
    // True only when CoInitializeEx succeeded, so that CoUninitialize is called once for it and
    // not otherwise.
    bool ComInitialized = false;

    // COM is left out of the condition: if it could not be started, the three functions are still
    // tried, and a failure shows in their results.
    bool Loaded() const { return CreateStandard && Result && AllocateString; }
};

// Filled by LoadLibraryOnce, read by Answer when a screen reader asks for a text, and changed at
// the end by EndAccessibility.
Library Loaded;

const Library& LoadLibraryOnce()
{
    // The initialiser of a local static runs once, at the first call, so a library that failed to
    // load is not tried again. The modules are not freed, which keeps the function pointers valid
    // for as long as the objects that use them.
    static const bool tried = [] {
        if (const HMODULE ole32 = LoadLibraryW(L"ole32.dll")) {
            const auto beginCom = reinterpret_cast<decltype(&CoInitializeEx)>(
                reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")));
            Loaded.EndCom = reinterpret_cast<decltype(&CoUninitialize)>(
                reinterpret_cast<void*>(GetProcAddress(ole32, "CoUninitialize")));
            // The closing function must be found before COM is begun, or there would be no way to
            // end it. S_FALSE, for a thread where COM was already begun, counts as success and has
            // to be balanced too; a thread already in another mode gives a failure, which must not
            // be balanced.
            Loaded.ComInitialized = beginCom && Loaded.EndCom && SUCCEEDED(beginCom(nullptr, COINIT_APARTMENTTHREADED));
        }
        if (const HMODULE oleacc = LoadLibraryW(L"oleacc.dll")) {
            Loaded.CreateStandard = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
                reinterpret_cast<void*>(GetProcAddress(oleacc, "CreateStdAccessibleObject")));
            Loaded.Result = reinterpret_cast<decltype(&LresultFromObject)>(
                reinterpret_cast<void*>(GetProcAddress(oleacc, "LresultFromObject")));
        }
        if (const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll"))
            Loaded.AllocateString = reinterpret_cast<decltype(&SysAllocStringLen)>(
                reinterpret_cast<void*>(GetProcAddress(oleaut32, "SysAllocStringLen")));
        return true;
    }();
    (void)tried;
    return Loaded;
}

// Hands every call to the system's object but the two it answers itself.
// Interfaces are named by __uuidof: MinGW's import library gives
// IID_IAccessible as a thunk into oleacc.dll, not as the identifier.
class NamedAccessible final : public IAccessible
{
public:
    // Takes over the caller's reference to the system's object: there is no AddRef here, and the
    // destructor gives it back.
    NamedAccessible(IAccessible* standard, std::optional<std::wstring> name, std::optional<std::wstring> description)
        : standard_(standard), name_(std::move(name)), description_(std::move(description))
    {
    }
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The three interfaces form one chain of inheritance, so one pointer serves them all, and
        // asking for IUnknown gives the same address each time, as COM requires.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
            IsEqualIID(riid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        // Other interfaces of the system's object are not handed on: a pointer to one would belong
        // to a different COM object, which knows nothing of the form's texts.
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(riid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return standard_->Invoke(id, riid, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible: the name and description of the control itself are the form's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // A name that is present but empty is still the form's answer; only a missing one, or a
        // question about a child, goes to the system's object.
        if (IsSelf(child) && name_)
            return Answer(*name_, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (IsSelf(child) && description_)
            return Answer(*description_, description);
        return standard_->get_accDescription(child, description);
    }

    // From here on the system's object answers, and its result codes are returned as they are.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object can't live on the stack or be deleted from outside: Release is
    // the one way to end it.
    ~NamedAccessible() { standard_->Release(); }

    // The type is checked first, since lVal holds a value only for VT_I4. CHILDID_SELF is 0, so a
    // VT_I4 of 1 means the first child and is not the control itself.
    static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // The length is given in characters, not bytes: "Name" passes 4. An empty text makes a BSTR of
    // length 0, which is not null and so counts as success. The caller of the interface frees the
    // string. The allocator is known to be there, as objects are made only after Loaded() held.
    static HRESULT Answer(const std::wstring& text, BSTR* answer)
    {
        if (!answer)
            return E_POINTER;
        *answer = Loaded.AllocateString(text.data(), static_cast<UINT>(text.size()));
        return *answer ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1, the reference of whoever made the object.
    LONG references_ = 1;
    IAccessible* standard_;
    const std::optional<std::wstring> name_;
    const std::optional<std::wstring> description_;
};

} // namespace

// What the control is called now is copied into the object: a screen reader
// asks again when it hears of a change.
LRESULT AccessibleObjectOf(const TNativeControl& control, WPARAM wParam)
{
    const Library& library = LoadLibraryOnce();
    IAccessible* standard = nullptr;
    // The order matters: CreateStandard may be null until Loaded() has been checked.
    if (!library.Loaded() || FAILED(library.CreateStandard(control.Handle, OBJID_CLIENT, __uuidof(IAccessible),
                                                           reinterpret_cast<void**>(&standard))))
        return 0;
    // With nothrow, a failed allocation gives null, and the system's object can still be released
    // below.
    auto* named = new (std::nothrow) NamedAccessible(standard, control.AccessibleName, control.AccessibleDescription);
    if (!named) {
        // No constructor ran, so the reference is still held here.
        standard->Release();
        return 0;
    }
    // On success the result keeps the object alive for the screen reader by a reference of its
    // own. The one from construction is therefore dropped afterwards in either case, and after a
    // failure that destroys the object and releases the system's.
    const LRESULT result = library.Result(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
    named->Release();
    // A negative result is an error code, not an object, and becomes 0 like the other failures.
    return result < 0 ? 0 : result;
}

// To be called on the thread that first asked for an object, since COM is begun and ended per
// thread. Without such a request it does nothing.
void EndAccessibility()
{
    // The flag is cleared as it is read, so a second call doesn't end COM twice. When it was set,
    // EndCom is not null.
    if (std::exchange(Loaded.ComInitialized, false))
        Loaded.EndCom();
}
