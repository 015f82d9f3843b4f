#include "app/practice/CopyMarkup.h"

namespace {

QString Escaped(char32_t ch) {
    return QString::fromUcs4(&ch, 1).toHtmlEscaped();
}

QString Escaped(char ch) {
    return QString(QChar::fromLatin1(ch)).toHtmlEscaped();
}

} // namespace

QString CCopyMarkup::Html(const SAlignedCopy& alignment) {
    return QStringLiteral("<pre style=\"font-family: monospace\">") +
           Line(alignment.strSent, alignment.strMarks) + u'\n' +
           Line(alignment.strCopied, alignment.strMarks) + u'\n' +
           Line(alignment.strMarks, alignment.strMarks) + QStringLiteral("</pre>");
}

// Neighbouring errors share one span, so that a missed group reads as one run of colour.
template <typename Text> QString CCopyMarkup::Line(const Text& line, const std::string& marks) {
    QString html;
    bool inError = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool error = i < marks.size() && marks[i] == SAlignedCopy::kErrorMark;
        if (error != inError) {
            html += error ? QStringLiteral("<span style=\"color:%1\">").arg(kErrorColour)
                          : QStringLiteral("</span>");
            inError = error;
        }
        html += Escaped(line[i]);
    }
    if (inError)
        html += QStringLiteral("</span>");
    return html;
}
