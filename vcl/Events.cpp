// SPDX-License-Identifier: MIT
#include "Events.h"

#include "Native.h"

#include <utility>

namespace {

// Empty until SetErrorDisplay fills it; while it is empty, ShowError falls back to the box.
TErrorDisplay ErrorDisplay;

void ShowError(const Exception& error)
{
    if (ErrorDisplay)
        ErrorDisplay(error);
    else
        ShowErrorBox(nullptr, TitleFromProgramFile(ProgramFilePath()), error);
}

} // namespace

void RunEventHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void HandleException(std::exception_ptr error)
{
    // Rethrowing lets the catch clauses sort the error by type; the first match wins, so EAbort
    // must stay ahead of the broader ones.
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowError(e);
    } catch (const std::exception& e) {
        ShowError(Exception(e.what()));
    } catch (...) {
        ShowError(Exception("Unknown error"));
    }
}

void SetErrorDisplay(TErrorDisplay display)
{
    // Passing an empty function restores the fallback box.
    ErrorDisplay = std::move(display);
}
