#include "ui/print/paper.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace phone::ui {
namespace {

constexpr int twipsPerPoint = 20;

// One pixel of the font is one twip, and without hinting its widths are the same on every device.
QFont twipFont(const PrintFont& described) {
    QFont font;
    font.setFamilies({described.face, "SimSun", "AR PL UMing CN", "Noto Serif CJK SC"});
    font.setPixelSize(static_cast<int>(std::lround(described.points * twipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

}  // namespace

Paper::Paper(QPainter& painter, const QRectF& sheet) : painter_{painter} {
    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter_.translate(sheet.topLeft());
    painter_.scale(sheet.width() / sheetSize.width(), sheet.height() / sheetSize.height());
    painter_.translate(printableArea.topLeft());
    painter_.setPen(QPen{Qt::black, 10});
}

Paper::~Paper() {
    painter_.restore();
}

void Paper::text(const QRect& box, const QString& text, const PrintFont& described, Qt::Alignment alignment) {
    if (text.isEmpty()) return;
    const QFont font = twipFont(described);
    const QFontMetricsF metrics{font};
    const qreal natural = metrics.horizontalAdvance(text);
    // A text never quite fills its box. Amounts, which stand to the right, keep a whole digit's width from the column
    // before them: with less than the blank after a decimal point, two of them read as one number.
    const int gap = alignment & Qt::AlignRight ? font.pixelSize() / 2 : 40;
    const qreal room = std::max(1, box.width() - gap);
    const qreal scale = natural > room ? room / natural : 1;
    const qreal spare = box.width() - natural * scale;
    const qreal indent = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;

    painter_.save();
    painter_.setFont(font);
    painter_.translate(box.left() + indent, box.top() + metrics.ascent());
    // Narrow letters stay legible where tiny ones would not.
    painter_.scale(scale, std::max(scale, 0.8));
    painter_.drawText(QPointF{}, text);
    if (described.bold) {
        // Song faces have no bold cut, and Qt makes none up for letters of this many pixels.
        QPainterPath outline;
        outline.addText(QPointF{}, font, text);
        painter_.strokePath(outline,
                            QPen{Qt::black, font.pixelSize() / 30.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    }
    painter_.restore();
}

void Paper::rule(QPoint left, int length) {
    painter_.drawLine(left, left + QPoint{length, 0});
}

QStringList Paper::wrap(const QString& text, int width, const PrintFont& font) {
    // No character is wider than the font is high.
    if (text.size() * font.points * twipsPerPoint <= width) return {text};
    const QFontMetricsF metrics{twipFont(font)};
    QStringList lines{QString{}};
    for (const QChar c : text) {
        if (!lines.last().isEmpty() && !c.isLowSurrogate() && metrics.horizontalAdvance(lines.last() + c) > width)
            lines << QString{};
        lines.last() += c;
    }
    return lines;
}

}  // namespace phone::ui
