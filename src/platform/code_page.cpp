#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include "platform/text.h"

namespace phone {
namespace {

constexpr const char* codePage = "GBK";

bool isLineControl(char byte) {
    constexpr char xon = 0x11, xoff = 0x13;
    return byte == 0 || byte == xon || byte == xoff;
}

bool isLeadByte(uchar byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// A letter may be the second half of a rare character, but behind a stray byte at the start of a line it is far more
// likely the first letter of a call record.
bool isTrailByte(uchar byte, bool atLineStart) {
    if (byte < 0x80) return !atLineStart && byte >= 0x40 && byte != 0x7F;
    return byte != 0xFF;
}

}  // namespace

QByteArray toAnsi(QStringView text) {
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; })) return text.toLatin1();
    return QStringEncoder{codePage}.encode(text);
}

QString fromSerialBytes(QByteArrayView received) {
    QByteArray bytes = received.toByteArray();
    bytes.removeIf(isLineControl);

    QStringDecoder decoder{codePage};
    QString text;
    text.reserve(bytes.size());
    bool atLineStart = true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = bytes.at(i);
        if (byte < 0x80) {
            text += QLatin1Char(bytes.at(i));
            atLineStart = byte < ' ';
        } else if (isLeadByte(byte) && i + 1 < bytes.size() && isTrailByte(bytes.at(i + 1), atLineStart)) {
            const QString character = decoder.decode(QByteArrayView{bytes}.sliced(i++, 2));
            text += character.size() == 1 ? character.front() : QChar{QChar::ReplacementCharacter};
        } else {
            text += QChar::ReplacementCharacter;
        }
    }
    return text;
}

int ansiLen(QStringView text) {
    int length = 0;
    for (const QChar c : trimView(text)) length += c.unicode() < 0x80 ? 1 : 2;
    return length;
}

}  // namespace phone
