// The colours and the font size of the call log, each kept in a one-line file of the program folder.
#pragma once

#include <optional>

#include "platform/program_folder.h"

namespace phone {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

class DisplaySettings {
public:
    enum class Colour { Back, Text };

    explicit DisplaySettings(ProgramFolder folder) : folder_{std::move(folder)} {}

    // Nothing when the file is missing or holds no such value.
    std::optional<Rgb> colour(Colour which) const;
    std::optional<float> fontSize() const;

    void setColour(Colour which, Rgb colour);
    void setFontSize(float points);
    void restoreDefaults();

private:
    ProgramFolder folder_;
};

}  // namespace phone
