// Writes the inputs that the fuzzer starts from into a folder.
#include <QFile>

#include "parsers/fuzz_target.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int count = 0;
    for (const QByteArray& seed : phone::test::fuzzSeeds()) {
        QFile file{QFile::decodeName(argv[1]) + "/seed-" + QString::number(++count)};
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) return 1;
    }
}
