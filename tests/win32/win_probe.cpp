// SPDX-License-Identifier: MIT
// Reads a running program's windows from outside through Win32 messages,
// for the end-to-end tests; prints UTF-8, one line a control.
//   win_probe controls TITLE   every child window of the top-level window of
//                              that title, in z-order (the dialog manager's
//                              tab order): left top width height, class,
//                              enabled (1/0), checked (1/0/-), text with line
//                              breaks as \n
//   win_probe focus TITLE      left and top of the child window with the focus
//   win_probe client TITLE     the client area's origin on the screen, and its size
//   win_probe box TITLE        a message box of that title: its text, its
//                              buttons' texts, and which of the system's
//                              message icons it shows
//   win_probe measure[-bold] HEIGHT   line height and width of a sample text
//                              in Tahoma of that design height
//   win_probe desktop [hold]   the desktop's size, once Wine's desktop process
//                              is up (it starts it when it is not); with hold
//                              it then stays, keeping the desktop up, until
//                              Wine's server ends it
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring Widen(const char* text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

// The text of a window in another process: WM_GETTEXT crosses processes.
std::string TextOf(HWND window)
{
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    std::string shown;
    for (char c : Narrow(text)) {
        if (c == '\r')
            continue;
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return shown;
}

std::string ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Narrow(name);
}

RECT PlaceInParent(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int Controls(HWND form)
{
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT place = PlaceInParent(child);
        const std::string kind = ClassOf(child);
        const bool checkBox = _stricmp(kind.c_str(), "Button") == 0 &&
                              (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX;
        const char* checked = checkBox ? (SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0") : "-";
        std::printf("%ld %ld %ld %ld|%s|%d|%s|%s\n", place.left, place.top, place.right - place.left,
                    place.bottom - place.top, kind.c_str(), IsWindowEnabled(child) ? 1 : 0, checked,
                    TextOf(child).c_str());
    }
    return 0;
}

int Focus(HWND form)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus)
        return 1;
    const RECT place = PlaceInParent(info.hwndFocus);
    std::printf("%ld %ld\n", place.left, place.top);
    return 0;
}

int Client(HWND form)
{
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    RECT client{};
    GetClientRect(form, &client);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}

// Pixels of a square of the system's icon size, 32 bits each.
class IconSquare
{
public:
    IconSquare() : size_(GetSystemMetrics(SM_CXICON)), memory_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size_, -size_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(memory_, bitmap_);
    }
    ~IconSquare()
    {
        SelectObject(memory_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    IconSquare(const IconSquare&) = delete;
    IconSquare& operator=(const IconSquare&) = delete;

    // What the screen shows there.
    void CopyFromScreen(POINT at)
    {
        const HDC screen = GetDC(nullptr);
        BitBlt(memory_, 0, 0, size_, size_, screen, at.x, at.y, SRCCOPY);
        ReleaseDC(nullptr, screen);
        GdiFlush();
    }
    // The icon over a background of the colour of the first pixel of `over`.
    void Draw(HICON icon, const IconSquare& over)
    {
        const HBRUSH background = CreateSolidBrush(over.Pixel(0));
        const RECT all{0, 0, size_, size_};
        FillRect(memory_, &all, background);
        DeleteObject(background);
        DrawIconEx(memory_, 0, 0, icon, size_, size_, 0, nullptr, DI_NORMAL);
        GdiFlush();
    }
    COLORREF Pixel(int i) const
    {
        const auto* p = static_cast<const unsigned char*>(bits_) + 4 * i;
        return RGB(p[2], p[1], p[0]);
    }
    long long Difference(const IconSquare& other) const
    {
        long long difference = 0;
        const auto* a = static_cast<const unsigned char*>(bits_);
        const auto* b = static_cast<const unsigned char*>(other.bits_);
        for (int i = 0; i < size_ * size_ * 4; ++i)
            if (i % 4 != 3)
                difference += std::abs(a[i] - b[i]);
        return difference;
    }

private:
    int size_;
    HDC memory_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

// Which of the system's message icons the icon control shows, by the pixels
// on the screen: an icon's handle means nothing in another process.
const char* NearestSystemIcon(HWND iconControl)
{
    POINT origin{0, 0};
    ClientToScreen(iconControl, &origin);
    IconSquare shown;
    shown.CopyFromScreen(origin);
    const struct {
        LPCWSTR id;
        const char* name;
    } icons[] = {
        {IDI_ERROR, "error"}, {IDI_WARNING, "warning"}, {IDI_INFORMATION, "information"}, {IDI_QUESTION, "question"}};
    const char* nearest = "none";
    long long least = -1;
    for (const auto& candidate : icons) {
        IconSquare drawn;
        drawn.Draw(LoadIconW(nullptr, candidate.id), shown);
        const long long difference = drawn.Difference(shown);
        if (least < 0 || difference < least) {
            least = difference;
            nearest = candidate.name;
        }
    }
    return nearest;
}

int Box(HWND box)
{
    std::printf("text|%s\n", TextOf(GetDlgItem(box, 0xFFFF)).c_str());
    const char* icon = "none";
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string kind = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (_stricmp(kind.c_str(), "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
            icon = NearestSystemIcon(child);
        if (_stricmp(kind.c_str(), "Button") == 0 && IsWindowVisible(child))
            std::printf("button|%s\n", TextOf(child).c_str());
    }
    std::printf("icon|%s\n", icon);
    return 0;
}

// The line height and the width of a text in Tahoma of a design's height.
int Measure(int height, bool bold, const std::wstring& text)
{
    const HFONT font =
        CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    wchar_t face[64] = {};
    GetTextFaceW(screen, 64, face);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    std::printf("%ld %ld %s %ld\n", metrics.tmHeight, size.cx, Narrow(face).c_str(), metrics.tmWeight);
    return 0;
}

// Wine makes the desktop window in a process of its own, which the first
// program to ask for it starts and waits for, and which ends a few seconds
// after the last program that used it.
int Desktop(bool hold)
{
    RECT desktop{};
    if (!GetWindowRect(GetDesktopWindow(), &desktop) || desktop.right <= desktop.left) {
        std::fprintf(stderr, "win_probe: there is no desktop window\n");
        return 1;
    }
    std::printf("%ld %ld\n", desktop.right - desktop.left, desktop.bottom - desktop.top);
    std::fflush(stdout);
    if (hold)
        Sleep(INFINITE);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lines end in "\n" alone, as the tests on the other side read them.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc >= 2 && argc <= 3 && std::string(argv[1]) == "desktop")
        return Desktop(argc == 3 && std::string(argv[2]) == "hold");
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: win_probe controls|focus|client|box TITLE, measure[-bold] HEIGHT, or desktop [hold]\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "measure" || command == "measure-bold")
        return Measure(std::atoi(argv[2]), command == "measure-bold", L"Объект распознан как");
    const std::wstring title = Widen(argv[2]);
    const HWND window = FindWindowW(command == "box" ? L"#32770" : nullptr, title.c_str());
    if (!window) {
        std::fprintf(stderr, "win_probe: no window titled %s\n", argv[2]);
        return 1;
    }
    if (command == "controls")
        return Controls(window);
    if (command == "focus")
        return Focus(window);
    if (command == "client")
        return Client(window);
    if (command == "box")
        return Box(window);
    std::fprintf(stderr, "win_probe: no command %s\n", argv[1]);
    return 2;
}
