#include "cli/KochCommand.h"

#include "model/KochCourse.h"
#include "model/PracticeTextGenerator.h"

#include <QList>
#include <QString>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ostream>

namespace {

std::uint32_t TimeSeed() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The first character of the order that is not plain ASCII, whole, for the message.
QString ForeignCharacter(const std::string& order) {
    for (const char32_t codePoint : QString::fromStdString(order).toUcs4()) {
        if (codePoint > 127)
            return QString::fromUcs4(&codePoint, 1);
    }
    return {};
}

} // namespace

int RunKochCommand(const SKochRequest& request, std::ostream& out,
                   const std::function<int(const std::string&)>& usage) {
    if (request.nLesson == 0)
        return usage("koch needs a lesson: --lesson N (1 to 40)");
    std::uint32_t seed = 0;
    if (!request.strSeed)
        seed = TimeSeed();
    else if (!ParseSeed(*request.strSeed, seed))
        return usage("--seed takes a whole number from 0 to 4294967295, not '" + *request.strSeed +
                     "'");
    CKochCourse course;
    if (request.strOrder) {
        if (const QString foreign = ForeignCharacter(*request.strOrder); !foreign.isEmpty())
            return usage("--order: '" + foreign.toStdString() +
                         "' is not a character Quillon sends");
        std::string error;
        const auto own = CKochCourse::FromOrder(*request.strOrder, error);
        if (!own)
            return usage("--order: " + error);
        course = *own;
    }
    const int groups = request.nGroups < 0 ? CKochCourse::DefaultGroups() : request.nGroups;
    if (CPracticeTextGenerator::LimitWordSize(groups, request.nSize) != request.nSize)
        return usage(std::to_string(groups) + " groups of " + std::to_string(request.nSize) +
                     " are more than 200000 characters");
    out << course.MakeText(request.nLesson, groups, request.nSize, seed) << "\n";
    return 0;
}
