// SPDX-License-Identifier: MIT
#include "Events.h"

#include "ErrorText.h"
#include "ProgramTitle.h"
#include "vcl/contract/Layer.h"
#include "vcl/contract/Native.h"

#include <cstdio>
#include <utility>

namespace {

// Empty until SetErrorDisplay is given one; ShowError then uses the native box, and setting an
// empty one brings that back.
TErrorDisplay ErrorDisplay;

void ShowError(const Exception& error)
{
    if (ErrorDisplay)
        ErrorDisplay(error);
    else
        Native::ShowErrorBox(nullptr, TitleFromProgramFile(Native::ProgramFilePath()), ErrorBoxText(error));
}

} // namespace

void RunEventHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        Layer::HandleException(std::current_exception());
    }
}

void Layer::HandleException(std::exception_ptr error) noexcept
{
    try {
        try {
            // Rethrown so that the catch clauses can sort the error by type. The first match wins,
            // so EAbort has to stand before the broader types to end here without a display.
            std::rethrow_exception(error);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowError(e);
        } catch (const std::exception& e) {
            ShowError(Exception(e.what()));
        } catch (...) {
            ShowError(Exception("Unknown error"));
        }
    } catch (...) {
        // Showing it failed too (no memory, no window system left): standard
        // error needs nothing of either.
        const char* what = "Unknown error";
        try {
            // Rethrows the error that came in, not the failure to show it, so standard error names
            // the original problem. An EAbort does not get this far.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "%s (the error box could not be shown)\n", what);
    }
}

void SetErrorDisplay(TErrorDisplay display)
{
    ErrorDisplay = std::move(display);
}
