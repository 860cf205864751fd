// Code page 936, in which the exchanges print, the day files are written and field limits are counted.
#pragma once

#include <QByteArray>
#include <QString>

namespace phone {

QByteArray toAnsi(QStringView text);

// Decodes what came down a serial line. Padding and flow-control bytes are dropped, and a byte that is no character
// becomes one replacement character without taking its neighbour along, so that line noise moves no column.
QString fromSerialBytes(QByteArrayView received);

// The length in bytes of the trimmed text: a Chinese character counts two.
int ansiLen(QStringView text);

}  // namespace phone
