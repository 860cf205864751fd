#include "hotel/bill.h"

#include <algorithm>

// All positions here are in millimetres.
namespace phone::hotel {
namespace {

using ui::millimetres;

constexpr int callsPerPage = 46;
constexpr int firstCallTop = 38;
constexpr int callSpacing = 5;
constexpr int rightEdge = 196;

// A full page with its totals is 285 mm long, so a bill starts nearer the top of the sheet than a report does.
QPoint at(int x, int y) {
    return QPoint{millimetres(x + 7.5), millimetres(y + 5)} - ui::printableArea.topLeft();
}

struct Text {
    int x;
    double points;
    QString text;
};

// Each text has the room up to the next one, and shrinks rather than run into it.
void writeLine(ui::Paper& paper, int y, const std::vector<Text>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        const int end = i + 1 < texts.size() ? texts[i + 1].x - 1 : rightEdge;
        paper.text({at(text.x, y), at(end, y + callSpacing)}, text.text, {.points = text.points});
    }
}

void drawRule(ui::Paper& paper, int y) {
    paper.rule(at(10, y), millimetres(175));
}

QString yuan(Money amount) {
    return "￥" + amount.groupedText();
}

const struct {
    int x;
    const char* heading;
    const char* field;
} callColumns[] = {{10, "日期", "rq"},    {30, "时间", "qssj"}, {50, "通话时长", "thsc"},  {70, "费率", "fl"},
                   {80, "服务费", "fwf"}, {95, "话费", "zhf"},  {115, "电话号码", "dhhm"}, {150, "地区名称", "dqmc"}};

}  // namespace

Bill::Bill(Site& site, QString fjh, DeskCharges desk, std::optional<Calls> listed)
    : clock_{site.clock}, fjh_{std::move(fjh)}, desk_{desk}, charges_{roomCharges(site.db, fjh_)} {
    if (listed) calls_.emplace(site.db, unsettledCalls(fjh_, *listed));
}

int Bill::pageCount() const {
    return calls_ ? (calls_->size() + callsPerPage - 1) / callsPerPage : 1;
}

void Bill::paint(ui::Paper& paper, int page) const {
    if (calls_) return paintCalls(paper, page);
    writeLine(paper, 10, {{80, 14, title()}});
    writeLine(paper, 14, {{10, 12, "分机号：" + fjh_}, {120, 10, printTime()}});
    drawRule(paper, 19);
    paintTotals(paper, 22);
}

void Bill::paintCalls(ui::Paper& paper, int page) const {
    const int first = page * callsPerPage, end = std::min(first + callsPerPage, calls_->size());
    const auto callAt = [this](int position) {
        const auto call = calls_->at(position);
        if (!call) throw Failure{"话单已被删除，请重新查询！"};
        return *call;
    };

    const Record head = callAt(first);
    writeLine(paper, 18, {{80, 16, title()}});
    writeLine(paper, 25,
              {{10, 12, "分机号：" + fjh_},
               {50, 12, "姓名：" + head["xm"].text()},
               {80, 12, "部门:" + head["bmh"].text()},
               {120, 10, printTime()}});
    drawRule(paper, 30);
    std::vector<Text> line;
    for (const auto& column : callColumns) line.push_back({column.x, 10, column.heading});
    writeLine(paper, 33, line);

    int y = firstCallTop;
    for (int position = first; position < end; ++position, y += callSpacing) {
        const Record call = callAt(position);
        for (size_t i = 0; i < line.size(); ++i) line[i].text = call[callColumns[i].field].text();
        writeLine(paper, y, line);
    }
    if (end < calls_->size()) return;
    drawRule(paper, y - 1);
    paintTotals(paper, y + 1);
}

void Bill::paintTotals(ui::Paper& paper, int top) const {
    if (charges_) {
        writeLine(paper, top,
                  {{10, 12, "本地:" + charges_->bdhf.groupedText()},
                   {40, 12, "国内:" + charges_->gnct.groupedText()},
                   {70, 12, "国际:" + charges_->gjct.groupedText()},
                   {100, 12, "IP:" + charges_->ip.groupedText()},
                   {130, 12, "服务:" + charges_->fwf.groupedText()},
                   {165, 12, "月租:" + charges_->yzf.plainText()}});
    }
    drawRule(paper, top + 5);
    const Money calls = charges_.value_or(RoomCharges{}).callTotal();
    const Money rent = desk_.hotelFz.rounded(), other = desk_.hotelQtsf.rounded();
    writeLine(
        paper, top + 7,
        {{10, 12, "话费合计:" + yuan(calls)}, {70, 10, "房租：" + yuan(rent)}, {100, 10, "其他费用：" + yuan(other)}});
    writeLine(paper, top + 12,
              {{10, 12, "总计费用:" + yuan(calls + rent + other)}, {110, 10, "交款人："}, {140, 10, "收款人："}});
}

QString Bill::printTime() const {
    return "打印时间：" + dateTimeText(clock_.now());
}

}  // namespace phone::hotel
