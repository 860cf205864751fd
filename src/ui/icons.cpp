#include "ui/icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace phone::ui {
namespace {

// Draws the picture anew for every size, so that it is sharp at any scale.
class TintedSvg : public QIconEngine {
public:
    TintedSvg(QByteArray svg, QColor color) : svg_{std::move(svg)}, color_{color} {}

    QIconEngine* clone() const override { return new TintedSvg{svg_, color_}; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QColor color = mode == QIcon::Disabled ? QColor{0xb4, 0xbc, 0xc8} : color_;
        QSvgRenderer renderer{QByteArray{svg_}.replace("currentColor", color.name().toLatin1())};
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap{size};
        pixmap.fill(Qt::transparent);
        QPainter painter{&pixmap};
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QByteArray svg_;
    QColor color_;
};

}  // namespace

QIcon icon(const QString& name, QColor color) {
    QFile file{":/icons/" + name + ".svg"};
    if (!file.open(QIODevice::ReadOnly)) qFatal("No icon named %s", qPrintable(name));
    return QIcon{new TintedSvg{file.readAll(), color}};
}

}  // namespace phone::ui
