// An A4 sheet to draw on, on a printer or in a preview. Positions are twips from the corner of the printable area.
#pragma once

#include <QPainter>

namespace phone::ui {

inline constexpr QSize sheetSize{11906, 16838};
inline constexpr QRect printableArea{567, 720, 10772, 15398};

constexpr int millimetres(double length) {
    return qRound(length * 1440 / 25.4);
}

struct PrintFont {
    double points = 9;
    bool bold = false;
    QString face = "宋体";
};

class Paper {
public:
    // `sheet` is where the whole sheet lies in the painter's own coordinates.
    Paper(QPainter& painter, const QRectF& sheet);
    Paper(const Paper&) = delete;
    ~Paper();

    // One line at the top of its box. A text that is too wide is made smaller until it fits: nothing is ever cut off,
    // and nothing runs into its neighbour.
    void text(const QRect& box, const QString& text, const PrintFont& described = {},
              Qt::Alignment alignment = Qt::AlignLeft);
    void rule(QPoint left, int length);

    // The text broken into lines of at most `width`.
    static QStringList wrap(const QString& text, int width, const PrintFont& font);

private:
    QPainter& painter_;
};

// Something to print. Pages are painted one at a time and in any order.
class Document {
public:
    virtual ~Document() = default;

    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    // `page` counts from 0. May throw a Failure.
    virtual void paint(Paper& paper, int page) const = 0;
};

}  // namespace phone::ui
