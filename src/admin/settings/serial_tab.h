// The tab "通讯参数设置": the number, line settings and handshaking of the two serial ports.
#pragma once

#include <QButtonGroup>
#include <QWidget>

#include "core/site.h"
#include "ui/controls.h"

namespace phone::admin {

class SerialTab : public QWidget {
public:
    explicit SerialTab(Site& site);

private:
    SerialPort& chosenPort() const;
    void followParameters();
    void displayComStatus();
    void showDevice();
    void save();

    Site& site_;
    QComboBox* whichPort_;
    QComboBox* number_;
    QLineEdit* device_;
    QComboBox* speed_;
    QComboBox* dataBits_;
    QComboBox* parity_;
    QComboBox* stopBits_;
    QButtonGroup handshaking_;
    QButtonGroup echo_;
};

}  // namespace phone::admin
