#include "ui/print/report.h"

#include <algorithm>

#include "platform/clock.h"
#include "ui/format.h"

namespace phone::ui {
namespace {

using namespace report;

int lineHeight(const PrintFont& font) {
    return static_cast<int>(font.points * 24);
}

QStringList linesOf(const Element& field, const std::optional<Record>& row) {
    const QString text = row ? formatValue((*row)[field.content], field.look.format) : QString{};
    return field.look.grows ? Paper::wrap(text, field.box.width(), field.look.font) : QStringList{text};
}

QStringList summedColumns(const Band& band) {
    QStringList columns;
    for (const Element& element : band.elements) {
        if (element.kind == Element::Kind::Sum) columns << element.content;
    }
    columns.removeDuplicates();
    return columns;
}

}  // namespace

Report::Report(Layout layout, Database& db, RowQuery rows, Captions captions, QDateTime printedAt)
    : layout_{std::move(layout)},
      rows_{db, std::move(rows)},
      captions_{std::move(captions)},
      printedAt_{std::move(printedAt)} {
    paginate();
}

void Report::paginate() {
    const int pageRoom = printableArea.height() - layout_.pageHeader.height - layout_.pageFooter.height;
    int room = 0;
    const auto makeRoom = [&](int height) {
        if (!pages_.empty() && (height <= room || pages_.back().empty())) return;
        pages_.emplace_back();
        room = pageRoom;
    };
    const auto place = [&](Run run, int height) {
        makeRoom(height);
        room -= height;
        auto& runs = pages_.back();
        if (run.band == &Layout::detail && !runs.empty() && runs.back().band == &Layout::detail) {
            ++runs.back().rowCount;
        } else {
            runs.push_back(std::move(run));
        }
    };

    const bool grouped = !layout_.groupBy.isEmpty();
    const QStringList groupColumns = summedColumns(layout_.groupFooter),
                      totalColumns = summedColumns(layout_.reportFooter);
    const bool readsRows = grouped || !totalColumns.isEmpty() ||
                           std::ranges::any_of(layout_.detail.elements, [](const Element& e) { return e.look.grows; });
    Run groupFooter{&Layout::groupFooter}, reportFooter{&Layout::reportFooter};
    std::optional<QString> groupKey;
    // The name and the column headings of a group are in its header, so that is repeated overleaf.
    const auto keepInGroup = [&](int height) {
        if (height <= room) return;
        makeRoom(height);
        place({&Layout::groupHeader, groupFooter.row}, layout_.groupHeader.height);
    };
    const auto closeGroup = [&] {
        if (!groupKey) return;
        keepInGroup(layout_.groupFooter.height);
        place(groupFooter, layout_.groupFooter.height);
    };
    for (int i = 0; i < rows_.size(); ++i) {
        const auto row = readsRows ? rows_.at(i) : std::nullopt;
        const int height = detailHeight(row);
        if (row && grouped && groupKey != (*row)[layout_.groupBy].text()) {
            closeGroup();
            groupKey = (*row)[layout_.groupBy].text();
            groupFooter = {&Layout::groupFooter, i};
            // A group's heading is never the last thing on a page.
            makeRoom(layout_.groupHeader.height + height);
            place({&Layout::groupHeader, i}, layout_.groupHeader.height);
        } else if (groupKey) {
            keepInGroup(height);
        }
        place({&Layout::detail, i}, height);
        if (!row) continue;
        for (const QString& column : groupColumns) groupFooter.sums[column] += (*row)[column].money();
        for (const QString& column : totalColumns) reportFooter.sums[column] += (*row)[column].money();
    }
    closeGroup();
    place(reportFooter, layout_.reportFooter.height);
}

int Report::detailHeight(const std::optional<Record>& row) const {
    int growth = 0;
    for (const Element& element : layout_.detail.elements) {
        if (!element.look.grows) continue;
        growth = std::max(growth, static_cast<int>(linesOf(element, row).size() - 1) * lineHeight(element.look.font));
    }
    return layout_.detail.height + growth;
}

void Report::paint(Paper& paper, int page) const {
    paintBand(paper, layout_.pageHeader, 0, {}, {}, page);
    int top = layout_.pageHeader.height;
    for (const Run& run : pages_.at(page)) {
        const Band& band = layout_.*run.band;
        for (int i = run.row; i < run.row + run.rowCount; ++i) {
            const auto row = rows_.at(i);
            paintBand(paper, band, top, row, run.sums, page);
            top += run.band == &Layout::detail ? detailHeight(row) : band.height;
        }
    }
    paintBand(paper, layout_.pageFooter, printableArea.height() - layout_.pageFooter.height, {}, {}, page);
}

void Report::paintBand(Paper& paper, const Band& band, int top, const std::optional<Record>& row, const Sums& sums,
                       int page) const {
    for (const Element& element : band.elements) {
        QRect box = element.box.translated(0, top);
        const auto write = [&](const QString& text) {
            paper.text(box, text, element.look.font, element.look.alignment);
            box.translate(0, lineHeight(element.look.font));
        };
        switch (element.kind) {
            case Element::Kind::Label:
                write(withPageCodes(element.content, page));
                break;
            case Element::Kind::Caption:
                write(captions_.value(element.content));
                break;
            case Element::Kind::Field:
                for (const QString& line : linesOf(element, row)) write(line);
                break;
            case Element::Kind::Sum:
                write(formatValue(sums.value(element.content), element.look.format));
                break;
            case Element::Kind::Rule:
                paper.rule(box.topLeft(), box.width());
                break;
        }
    }
}

QString Report::withPageCodes(QString text, int page) const {
    const QDate date = printedAt_.date();
    return text.replace("%p", QString::number(page + 1))
        .replace("%P", QString::number(pageCount()))
        .replace("%D", QString{"%1年%2月%3日"}.arg(date.year()).arg(date.month()).arg(date.day()))
        .replace("%T", timeText(printedAt_.time()))
        .replace("%t", timeText(printedAt_.time()).left(5));
}

}  // namespace phone::ui
