#pragma once
// The one place where a GUI event meets the core's failures: a conversion or file error thrown
// by the core abandons the event and is shown in the error box with its text.
#include "common/errors.h"

#include <utility>

class QWidget;

namespace quorvel::ui {

void showCoreFailure(QWidget* parent, const char* what);

template <class F> void guarded(QWidget* parent, F&& event) {
    try {
        std::forward<F>(event)();
    } catch (const ConversionError& e) {
        showCoreFailure(parent, e.what());
    } catch (const FileError& e) {
        showCoreFailure(parent, e.what());
    }
}

} // namespace quorvel::ui
