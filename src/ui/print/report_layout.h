// A printed report as data: bands of labels, fields, sums and rules, at positions in twips.
#pragma once

#include <QRect>

#include <vector>

#include "ui/print/paper.h"

namespace phone::ui::report {

struct Look {
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format;  // see formatValue
    PrintFont font;
    bool grows = false;  // a detail field goes on in further lines instead of shrinking
};

struct Element {
    enum class Kind { Label, Caption, Field, Sum, Rule };

    Kind kind;
    QString content;
    QRect box;
    Look look;
};

// In a page footer, %p stands for the page, %P for the page count, %D for the date, %T for the time and %t for the
// time without seconds.
inline Element label(const QString& text, QRect box, Look look = {}) {
    return {Element::Kind::Label, text, box, std::move(look)};
}
// A label whose text is handed to the report under `name`.
inline Element caption(const QString& name, QRect box, Look look = {}) {
    return {Element::Kind::Caption, name, box, std::move(look)};
}
// Of the detail row, or in a group's header and footer of its first row.
inline Element field(const QString& column, QRect box, Look look = {}) {
    return {Element::Kind::Field, column, box, std::move(look)};
}
// Over the group in a group's footer, over all rows in the report's.
inline Element sum(const QString& column, QRect box, Look look = {}) {
    return {Element::Kind::Sum, column, box, std::move(look)};
}
inline Element rule(int left, int top, int length) {
    return {Element::Kind::Rule, {}, {left, top, length, 1}, {}};
}

struct Band {
    int height = 0;
    std::vector<Element> elements;
};

struct Layout {
    QString name;     // the preview window's object name
    QString caption;  // and its caption
    bool maximised = false;
    QString groupBy;  // a column; the rows must come in its order
    Band pageHeader;
    Band groupHeader;
    Band detail;
    Band groupFooter;
    Band reportFooter;
    Band pageFooter;
};

}  // namespace phone::ui::report
