#pragma once
// The one place where a GUI event meets the core's failures. Whatever a handler throws abandons
// the event and is shown in the error box; nothing reaches the Qt event loop:
//   - a conversion or file error with its own text ("'1,,5' não é um valor numérico válido");
//   - any other standard exception with the unexpected-failure text and its detail;
//   - anything else with the unexpected-failure text alone.
#include "common/errors.h"

#include <exception>
#include <utility>

class QWidget;

namespace quorvel::ui {

// Shown, followed by the exception's own text when there is one, for a failure that is not a
// conversion or file error.
inline constexpr const char* kUnexpectedFailure =
    "Ocorreu um erro inesperado e a operação foi cancelada.";

void showCoreFailure(QWidget* parent, const char* what);
void showUnexpectedFailure(QWidget* parent, const char* what);

template <class F> void guarded(QWidget* parent, F&& event) {
    try {
        std::forward<F>(event)();
    } catch (const ConversionError& e) {
        showCoreFailure(parent, e.what());
    } catch (const FileError& e) {
        showCoreFailure(parent, e.what());
    } catch (const std::exception& e) {
        showUnexpectedFailure(parent, e.what());
    } catch (...) {
        showUnexpectedFailure(parent, nullptr);
    }
}

} // namespace quorvel::ui
