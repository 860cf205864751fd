// The fixture of the rate window's tests: the open window on a site with a few rates, and calls to price meanwhile.
#pragma once

#include "core/rating/rate_call.h"
#include "rates/rate_window.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

inline const QString deleteAsked = "请确认: 你确定要删除这个记录吗?";
inline const QString changed = "成功: 修改成功！";

class RateWindowTest : public SiteTest {
protected:
    enum Tab { Local, Domestic, Abroad, DomesticDiscounts, AbroadDiscounts, Companies, SpecialNumbers, Switches };

    // A box, a text that it must not hold, the message for that, and a text that passes.
    struct Mistake {
        QString box;
        QString wrong;
        QString message;
        QString right;
    };

    RateWindowTest() {
        db.runScript(R"(
            delete from bdflb; delete from gnflb; delete from gjflb;
            insert into bdflb values ('8', '郊区', '3', 0.5, 60, 0.2, 30, 0.1, 6, '3', 1),
                                     ('6 ', '市话', '1', 0.22, 180, 0.11, 60, 0, 0, '4', 1),
                                     ('6', '二市话', '1', 0.2, 180, 0.1, 60, 0, 0, '4', 2);
            insert into gnflb values ('010', '北京', 0.5, 60, 0.2, 6, 0.3, 60, 1), ('0139', '移动', 0.4, 60, 0.4, 60, 0.3, 60, 1),
                                     ('0571', '杭州', 0.07, 6, 0.07, 6, 0.3, 60, 1), ('010', '北京', 0.4, 60, 0.1, 60, 0.2, 60, 2),
                                     ('0138', '移动', 0.4, 60, 0.4, 60, 0.3, 60, 2), ('0139', '移动', 0.4, 60, 0.4, 60, 0.3, 60, 2);
            insert into gjflb values ('001', '美国', 8, 60, 8, 60, 2.4, 60, 0, 1), ('00852', '香港', 2, 60, 2, 60, 1.5, 60, 1, 1))");
        site.login.loginGh = "0007";
        present(window);
    }

    // The boxes that pressing the button brings up, one to a line.
    QString press(const QString& button) {
        click(window, button);
        return boxes.take().join('\n');
    }

    // With all mistakes made at once they must be reported in this order, each one as those before it are put right.
    void expectRefusals(const QString& button, const std::vector<Mistake>& mistakes) {
        for (auto it = mistakes.rbegin(); it != mistakes.rend(); ++it) enter(window, it->box, it->wrong);
        for (const Mistake& mistake : mistakes) {
            enter(window, mistake.box, mistake.wrong);
            EXPECT_EQ(press(button), "错误: " + mistake.message) << mistake.box << " = " << mistake.wrong;
            enter(window, mistake.box, mistake.right);
        }
        EXPECT_THAT(runLog(), IsEmpty());
    }

    // What a call of `seconds` that starts now is charged.
    QString charge(const QString& number, int seconds = 60) {
        const QDateTime from = clock.now(), to = from.addSecs(seconds);
        DayFile dayFile{site};
        db.run("delete from lshdb");
        rateCall(site, {"8001", from.date(), from.time(), to.date(), to.time(), seconds, number, "01"}, dayFile);
        return rows("select zhf from lshdb").join(',');
    }

    QString shown(const QStringList& names) {
        QStringList texts;
        for (const QString& name : names) texts << textOf(window, name);
        return texts.join('|');
    }

    QStringList firstCells(const QString& grid) {
        QStringList cells;
        for (const QString& row : gridRows(window, grid)) cells << row.section('|', 0, 0);
        return cells;
    }

    Boxes boxes;
    rates::RateWindow window{nullptr, site};
};

}  // namespace phone::test
