/*
 * Builds the rich text for an aligned copy. Html puts three lines together, each a padded label
 * followed by text in which Line colours the columns marked as errors; the marks line is passed as
 * its own marks.
 */
#include "app/practice/CopyMarkup.h"

#include <algorithm>

namespace {

QString Escaped(char32_t ch) {
    return QString::fromUcs4(&ch, 1).toHtmlEscaped();
}

QString Escaped(char ch) {
    return QString(QChar::fromLatin1(ch)).toHtmlEscaped();
}

} // namespace

QString CCopyMarkup::Html(const SAlignedCopy& alignment, const QString& sentLabel,
                          const QString& copiedLabel) {
    // The longer label sets the width for all three lines, the unlabelled marks line included.
    const qsizetype width = std::max(sentLabel.size(), copiedLabel.size());
    return QStringLiteral("<pre style=\"font-family: monospace\">") + Label(sentLabel, width) +
           Line(alignment.strSent, alignment.strMarks) + u'\n' + Label(copiedLabel, width) +
           Line(alignment.strCopied, alignment.strMarks) + u'\n' + Label({}, width) +
           Line(alignment.strMarks, alignment.strMarks) + QStringLiteral("</pre>");
}

// No label and no width give no column at all.
QString CCopyMarkup::Label(const QString& label, qsizetype width) {
    if (width == 0)
        return {};
    // The extra one leaves a blank after the longest label. Padding comes before escaping, since
    // an escaped & is five characters long but shows as one.
    return label.leftJustified(width + 1).toHtmlEscaped();
}

// Neighbouring errors share one span, so that a missed group reads as one run of colour.
template <typename Text> QString CCopyMarkup::Line(const Text& line, const std::string& marks) {
    QString html;
    bool inError = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Columns past the end of the marks count as correct.
        const bool error = i < marks.size() && marks[i] == SAlignedCopy::kErrorMark;
        if (error != inError) {
            html += error ? QStringLiteral("<span style=\"color:%1\">").arg(kErrorColour)
                          : QStringLiteral("</span>");
            inError = error;
        }
        html += Escaped(line[i]);
    }
    // An error that runs to the end of the line has no later column to close its span.
    if (inError)
        html += QStringLiteral("</span>");
    return html;
}
