#pragma once

#include <optional>

// What a handler says of a command before a menu or the tool bar shows it.
struct SCommandState {
    bool bEnabled = true;
    std::optional<bool> checked; // set for items with a check mark
};

// One stage of the command route: the form, then the document, then the frame, then
// the application. The first stage that handles a command carries it out; a command
// no stage handles shows disabled.
class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    // True when this stage handles the command (and has carried it out).
    virtual bool OnCommand(int id) = 0;
    // True when this stage handles the command; it may then fill in its state.
    virtual bool OnUpdateCommand(int id, SCommandState& state) = 0;
};
