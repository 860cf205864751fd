// Parsing is linear: a large batch costs no more than a hundred batches of a hundredth of its size.
#include <QRandomGenerator>

#include "parsers/batch_reader.h"
#include "parsers/memory_directory.h"
#include "parsers/models.h"
#include "parsers/samples.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

constexpr int hundred = 100;
constexpr int records = 100'000;
constexpr int noiseBytes = 5'000'000;

// Each makes the given number of hundredths of a large batch.
QString lines(const QString& model, int hundredths) {
    return (test::sampleOf(model).record(u'_') + "\r\n").repeated(records / hundred * hundredths);
}

QString oneLine(const QString& model, int hundredths) {
    return test::sampleOf(model).record(u'_').repeated(records / hundred * hundredths);
}

// Random characters, and the model's marker about once in a record's length.
QString noise(const QString& model, int hundredths) {
    const QString marker = findLayout(model)->marker;
    QRandomGenerator random{1};
    QString text;
    while (text.size() < noiseBytes / hundred * hundredths) {
        text += random.bounded(60) == 0 ? marker : QString{QChar{random.bounded(1, 128)}};
    }
    return text;
}

// Nothing but markers: no line end, keyword or bracket ever stops a search.
QString markers(const QString& model, int hundredths) {
    const QString marker = findLayout(model)->marker;
    return marker.repeated(noiseBytes / hundred * hundredths / marker.size());
}

using MakeBatch = QString (*)(const QString& model, int hundredths);

void parse(benchmark::State& state, const QString& model, MakeBatch make, int hundredths) {
    const QString batch = make(model, hundredths);
    test::MemoryDirectory directory;
    for ([[maybe_unused]] auto _ : state) {
        int calls = 0;
        for (int done = 0; done < hundred; done += hundredths) {
            BatchReader reader{*findLayout(model), batch, test::sampleClock(), directory};
            while (const auto record = reader.next()) calls += record->call.has_value();
        }
        state.counters["calls"] = calls;
    }
}

const bool registered = [] {
    const std::pair<std::string, QString> framings[] = {
        {"columns", "BH-01"},           {"indented", "GOLDSTAR"}, {"blanks", "ERICSSON MD110"},
        {"signature", "Harris_20_20B"}, {"twoKinds", "NRTEL1"},   {"keywords", "NEC 2400 SDS"},
        {"brackets", "HJD 256 A"},
    };
    const std::pair<std::string, MakeBatch> batches[] = {
        {"lines", lines}, {"oneLine", oneLine}, {"noise", noise}, {"markers", markers}};
    for (const auto& [framing, model] : framings) {
        for (const auto& [batch, make] : batches) {
            const std::string whole = framing + '/' + batch, inParts = whole + "/inParts";
            benchmark::RegisterBenchmark(whole.c_str(), parse, model, make, hundred)->Iterations(1)->Repetitions(3);
            benchmark::RegisterBenchmark(inParts.c_str(), parse, model, make, 1)->Iterations(1)->Repetitions(3);
            const Ratio linear{whole, inParts, 1.5};
        }
    }
    return true;
}();

}  // namespace
}  // namespace phone::bench
