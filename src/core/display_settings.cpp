#include "core/display_settings.h"

#include "platform/files.h"
#include "platform/numbers.h"

namespace phone {
namespace {

constexpr const char* sizeFile = "syslshdsize.txt";

const char* fileOf(DisplaySettings::Colour which) {
    return which == DisplaySettings::Colour::Back ? "syslshdback.txt" : "syslshcolor.txt";
}

QString firstLine(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine(64)).trimmed() : QString{};
}

}  // namespace

std::optional<Rgb> DisplaySettings::colour(Colour which) const {
    const auto packed = toInteger<qint32>(firstLine(folder_.file(fileOf(which))));
    if (!packed || *packed < 0 || *packed > 0xFFFFFF) return {};
    return Rgb{*packed & 0xFF, *packed >> 8 & 0xFF, *packed >> 16};
}

std::optional<float> DisplaySettings::fontSize() const {
    const auto points = toFloat(firstLine(folder_.file(sizeFile)));
    return points >= 1 && points <= 512 ? points : std::nullopt;
}

void DisplaySettings::setColour(Colour which, Rgb colour) {
    writeFile(folder_.file(fileOf(which)),
              QByteArray::number(colour.red | colour.green << 8 | colour.blue << 16) + "\r\n");
}

void DisplaySettings::setFontSize(float points) {
    writeFile(folder_.file(sizeFile), QByteArray::number(points) + "\r\n");
}

void DisplaySettings::restoreDefaults() {
    for (const char* name : {fileOf(Colour::Back), fileOf(Colour::Text), sizeFile}) removeIfPresent(folder_.file(name));
}

}  // namespace phone
