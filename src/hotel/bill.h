// The three bills that a guest can be handed: the totals alone, every call, or the long-distance calls.
#pragma once

#include "hotel/check_out.h"
#include "ui/print/paper.h"

namespace phone::hotel {

class Bill final : public ui::Document {
public:
    // Without `listed`, the totals bill. The calls and the totals are those of this moment, so they agree even when the
    // room makes another call while the bill is printing.
    Bill(Site& site, QString fjh, DeskCharges desk, std::optional<Calls> listed);

    const QString& extension() const { return fjh_; }
    bool isEmpty() const { return calls_ ? calls_->size() == 0 : !charges_; }

    QString title() const override { return "分机话费结算单"; }
    int pageCount() const override;
    void paint(ui::Paper& paper, int page) const override;

private:
    void paintCalls(ui::Paper& paper, int page) const;
    void paintTotals(ui::Paper& paper, int top) const;
    QString printTime() const;

    const Clock& clock_;
    const QString fjh_;
    const DeskCharges desk_;
    const std::optional<RoomCharges> charges_;
    std::optional<RowSet> calls_;
};

}  // namespace phone::hotel
