// The fuzzer's way into all parsers. The first byte of an input picks the model, the second sets the clock, and the
// rest is what came down the serial line. It aborts on a call that could not be billed as it stands.
#pragma once

#include <QByteArrayList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace phone::test {

QByteArray fuzzInput(const QString& model, const QByteArray& received);

// A batch of every sample record.
QByteArrayList fuzzSeeds();

}  // namespace phone::test
