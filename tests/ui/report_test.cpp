#include "ui/print/report.h"

#include "support/pdf.h"
#include "support/site_test.h"
#include "support/windows.h"
#include "ui/print/preview.h"
#include "ui/print/printing.h"

namespace phone::test {

using namespace ui::report;

class ReportTest : public SiteTest {
protected:
    ReportTest() {
        db.run(
            "with recursive n (i) as (select 1 union all select i + 1 from n where i < 70)"
            " insert into fjybbtemp (bmh, fjh, xm, zhf) select case when i <= 68 then 'A' else 'B' end, 8000 + i, 'x', 100000.01 from n");
        db.run("update fjybbtemp set xm = '一二三四五六七' where fjh = '8069'");
    }

    ui::Report report(const QString& where = "1") {
        const Look amount{.alignment = Qt::AlignRight, .format = "￥#,##0.00"};
        return {{.name = "DRtest",
                 .caption = "报表",
                 .groupBy = "bmh",
                 .pageHeader = {400, {caption("month", {0, 0, 2000, 240})}},
                 .groupHeader = {300, {field("bmh", {0, 0, 500, 240})}},
                 .detail = {240, {field("fjh", {0, 0, 800, 240}), field("xm", {1000, 0, 900, 240}, {.grows = true})}},
                 .groupFooter = {300, {label("小计", {0, 0, 500, 240}), sum("zhf", {1000, 0, 800, 240}, amount)}},
                 .reportFooter = {300, {label("总计", {0, 0, 500, 240}), sum("zhf", {1000, 0, 2000, 240}, amount)}},
                 .pageFooter = {240, {label("%p/%P %D %T", {0, 0, 4000, 240})}}},
                db,
                {.from = "fjybbtemp", .where = where, .order = "bmh, fjh"},
                {{"month", "100%p"}},
                clock.now()};
    }
};

TEST_F(ReportTest, GroupsAreSummedAcrossPagesAndNothingIsCutOff) {
    const QStringList pages = printedPages(report());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], HasText("8060 x\n1/2 2024年3月7日 10:00:00"));
    EXPECT_THAT(pages[1], HasText("100%p\nA\n8061 x\n"));
    EXPECT_THAT(
        pages[1],
        HasText("小计 ￥6,800,000.68\nB\n8069 一二三四五\n六七\n8070 x\n小计 ￥200,000.02\n总计 ￥7,000,000.70"));
}

TEST_F(ReportTest, ASubtotalThatGoesOverleafStillNamesItsGroup) {
    EXPECT_THAT(printedPages(report("fjh <= '8060'")),
                ElementsAre(HasText("8060 x"), HasText("100%p\nA\n小计 ￥6,000,000.60")));
}

TEST_F(ReportTest, NoRowsGiveOnePageWithZeroSums) {
    EXPECT_THAT(printedPages(report("0")), ElementsAre(HasText("100%p\n总计 ￥0.00\n1/1")));
}

TEST_F(ReportTest, APrinterThatFailsIsNotTakenForSuccess) {
    for (const QString& file : QStringList{home.filePath("no/folder.pdf"), "/dev/full"}) {
        const auto printer = ui::defaultPrinter();
        printer->setOutputFileName(file);
        EXPECT_THROW(ui::printDocument(nullptr, report(), *printer), Failure) << file;
    }
}

TEST_F(ReportTest, ThePreviewPagesWithinTheReport) {
    const ui::Report shown = report();
    ui::PreviewWindow preview{nullptr, shown};
    present(preview);
    const QImage firstPage = find(preview, "previewDesk").grab().toImage();
    click(preview, "cmdNextPage");
    click(preview, "cmdNextPage");
    EXPECT_EQ(textOf(preview, "spnPage"), "2");
    EXPECT_NE(find(preview, "previewDesk").grab().toImage(), firstPage);
}

}  // namespace phone::test
