// The fixture of the two administration windows: operator 0000 is logged in, and every box is answered with OK.
#pragma once

#include <optional>

#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

template <class Window>
class WindowTest : public SiteTest {
protected:
    WindowTest() { site.login = {"0000", highLevel}; }

    void open(int tab) {
        present(window.emplace(nullptr, site));
        chooseTab(*window, tab);
    }

    void fill(std::initializer_list<std::pair<QString, QString>> namesAndTexts) { enter(*window, namesAndTexts); }
    QString shown(const QString& name) { return textOf(*window, name); }

    // What the boxes said, one to a line.
    QString press(const QString& name) {
        click(*window, name);
        return boxes.take().join('\n');
    }

    Boxes boxes;
    std::optional<Window> window;
};

}  // namespace phone::test
