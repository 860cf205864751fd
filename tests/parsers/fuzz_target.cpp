#include "parsers/fuzz_target.h"

#include "parsers/batch_reader.h"
#include "parsers/memory_directory.h"
#include "parsers/models.h"
#include "parsers/samples.h"
#include "platform/clock.h"
#include "platform/code_page.h"

namespace phone::test {
namespace {

void require(bool holds, const char* what) {
    if (!holds) qFatal("Not so: %s", what);
}

void check(const CallRecord& call) {
    require(dateText(call.qsrq).size() == 10 && dateText(call.jsrq).size() == 10, "dates are yyyy-mm-dd");
    require(call.qssj.isValid() && call.jssj.isValid() && call.timeLast >= 0, "times are valid");
    require(wallTime(call.qsrq, call.qssj).addSecs(call.timeLast) == wallTime(call.jsrq, call.jssj),
            "the end is the start plus the duration");
    const QString texts = call.fjh + call.dhhm + call.zjh + call.password;
    require(std::ranges::none_of(texts, parsers::isLineEnd), "no field holds a line end");
}

}  // namespace

QByteArray fuzzInput(const QString& model, const QByteArray& received) {
    const auto sample = std::ranges::find(samples(), model, &Sample::model);
    return QByteArray(1, static_cast<char>(sample - samples().begin())) + '\0' + received;
}

QByteArrayList fuzzSeeds() {
    QByteArrayList seeds;
    for (const Sample& sample : samples()) {
        seeds << fuzzInput(sample.model, toAnsi(sample.record() + "\r\n" + sample.record()));
    }
    return seeds;
}

}  // namespace phone::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phone;
    using namespace phone::test;
    if (size < 2) return 0;

    constexpr qint64 clockStep = 37 * 3600;  // takes in New Year and every hour of the day
    const QString batch = fromSerialBytes({data + 2, data + size});
    MemoryDirectory directory;
    BatchReader reader{*findLayout(samples()[data[0] % samples().size()].model), batch,
                       sampleClock().addSecs(data[1] * clockStep), directory};
    qsizetype records = 0, calls = 0;
    while (const auto record = reader.next()) {
        require(++records <= batch.size(), "the reader moves on");
        if (!record->call) continue;
        check(*record->call);
        ++calls;
    }
    require(calls == 0 || !reader.wrongFormat(), "a batch with a call raises no warning");
    return 0;
}
