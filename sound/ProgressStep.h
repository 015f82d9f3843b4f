#pragma once

// The status-bar progress bar as the players see it: one step per character. The live
// player calls it from its worker; the implementation carries the step out on the
// user-interface thread and returns only when it is done.
class IProgressStep {
public:
    virtual ~IProgressStep() = default;
    virtual void StepIt() = 0;
};
