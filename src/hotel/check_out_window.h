// Looks a room up, prints its bills and checks it out.
#pragma once

#include "hotel/check_out.h"
#include "ui/controls.h"
#include "ui/data_grid.h"
#include "ui/dialog.h"

namespace phone::hotel {

class CheckOutWindow : public ui::Dialog {
public:
    CheckOutWindow(QWidget* parent, Site& site);

private:
    QLayout* makeAmountBoxes();
    QWidget* makeBillButtons();
    void lookUp();
    void settle();
    void print(std::optional<Calls> listed);
    void showCharges(const std::optional<RoomCharges>& charges);
    DeskCharges deskCharges() const;

    Site& site_;
    QString hotelFjh_;  // the room last found, whose bills are printed
    QComboBox* room_;
    QLabel* notFound_;
    QLineEdit* total_;
    std::vector<std::pair<QLineEdit*, Money RoomCharges::*>> parts_;
    QLineEdit* rent_;
    QLineEdit* other_;
    QPushButton* settle_;
    ui::DataGrid* calls_;
};

}  // namespace phone::hotel
