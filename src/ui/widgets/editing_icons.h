#pragma once
// The pictures of the report tool bars, drawn in code so that they look the same on every
// desktop and need no image files.
#include <QIcon>

namespace quorvel::ui {

enum class EditingIcon {
    TextColour,
    NumberedList,
    BulletedList,
    Outdent,
    Indent,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Picture,
    SaveForm,
    OpenForm,
    EditMode,
    Cut,
    Copy,
    Paste,
};

QIcon editingIcon(EditingIcon icon);

} // namespace quorvel::ui
