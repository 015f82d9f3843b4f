#pragma once

#include "model/AlignedCopy.h"

#include <QString>

// A copy set against the text that was sent, as rich text for a read-only view: the sent,
// copied and marks lines one above the other in a fixed-width block, every column with an
// error in the error colour. Every character is escaped, so any text shows as it is. Given
// labels, the sent and copied lines begin with them, padded to one width so that the
// columns stay aligned.
class CCopyMarkup {
public:
    static constexpr const char* kErrorColour = "#c00000";

    static QString Html(const SAlignedCopy& alignment, const QString& sentLabel = {},
                        const QString& copiedLabel = {});

private:
    template <typename Text> static QString Line(const Text& line, const std::string& marks);
    static QString Label(const QString& label, qsizetype width);
};
