// What every window but the main one has in common. Esc closes it; calls go on being captured behind it.
#pragma once

#include <QDialog>

#include "ui/messages.h"

namespace phone::ui {

class Dialog : public QDialog {
public:
    Dialog(QWidget* parent, const QString& name, const QString& caption);

protected:
    // Sets the margins and the tab order too. The window opens at `size`, or as near to it as the screen allows;
    // without one it is as large as its content and stays so.
    void setContent(QLayout* content, QSize size = {});
    // Opens as large as its content where the screen has room, else narrower, with its rows on more lines; and stays
    // so.
    void setShrinkingContent(QLayout* content);

    // Opens in the middle of the screen.
    void showEvent(QShowEvent* event) override;

private:
    bool asLargeAsContent_ = false;
};

// Opens a window modally. One that cannot load its data throws from its constructor, and the operator is told why.
template <class Window, class... Args>
void openModal(QWidget* parent, Args&&... args) {
    attempt(parent, [&] { Window{parent, std::forward<Args>(args)...}.exec(); });
}

}  // namespace phone::ui
