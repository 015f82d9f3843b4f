#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What is exchanged in one kind of run: a WPX contest (report and serial number), CQ World
// Wide (report and zone), a sprint's short exchange (serial number and name), a single
// contact for beginners (report and name from one slow caller) and a plain contact (report,
// name, QTH and rig). It says what the operator's function keys send and which fields a
// logged exchange holds.
enum class EContestMode { Wpx, CqWw, Sprint, Single, Qso };

class CContestFormat {
public:
    // A field of an exchange: a number (a report, a serial number, a zone), which loggers
    // read with cut numbers, or a word (a name, a QTH, a rig).
    enum class EField { Number, Word };

    explicit CContestFormat(EContestMode mode) : m_mode(mode) {}

    static constexpr std::string_view kNames[] = {"wpx", "cqww", "sprint", "single", "qso"};
    static std::optional<EContestMode> FromName(std::string_view name);
    std::string_view Name() const;
    EContestMode Mode() const { return m_mode; }

    // A contest with a pile of callers, rather than one contact at a time.
    bool IsContest() const;
    // The fields of an exchange as the log holds them, in their order.
    std::vector<EField> Fields() const;
    // A report is the first field, which loggers fill in as 599 when it is left out.
    bool StartsWithReport() const { return m_mode != EContestMode::Sprint; }

    // What the operator's keys send. The operator's own exchange takes the serial number
    // of the next contact, the zone and the name of the operator.
    std::string Cq(const std::string& myCall) const;
    std::string Exchange(const std::string& hisCall, const std::string& myCall, int serial,
                         int zone, const std::string& name, const std::string& qth) const;
    std::string Tu(const std::string& myCall) const;

private:
    EContestMode m_mode;
};
