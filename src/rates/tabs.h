// The tabs of the rate window that keep a table, each a description handed to the record editor.
#pragma once

#include "core/site.h"
#include "platform/text.h"
#include "ui/record_editor.h"

namespace phone::rates {

inline constexpr char deleteQuestion[] = "你确定要删除这个记录吗?";

// The number that a long-distance tab's controls carry behind their names.
enum Distance { Domestic = 0, International = 1 };

// Shows its column without the blanks that a loaded row may have around it.
inline ui::RecordEditor::Field trimmedField(const QString& column, const QString& caption, QWidget* box) {
    return {column, caption, box, {}, [column](const Record& row) { return trim(row[column].text()); }};
}

ui::RecordEditor* discountTab(Site& site, Distance distance);
ui::RecordEditor* companyTab(Site& site);
ui::RecordEditor* specialNumberTab(Site& site);

}  // namespace phone::rates
