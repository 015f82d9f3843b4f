#pragma once

class CProgressCtrlST;
class QString;

// What the form asks of the window it sits in: the status bar's progress bar and message
// pane, the command route, and the message boxes.
class IFormHost {
public:
    virtual ~IFormHost() = default;

    // Replaces the status bar's progress bar and returns the new one (null when it cannot
    // be made).
    virtual CProgressCtrlST* CreateStatusProgress() = 0;
    virtual CProgressCtrlST* GetStatusProgress() const = 0;
    // The text of the status bar's message pane while no prompt is shown.
    virtual void SetMessageText(const QString& text) = 0;
    // A command sent along the whole route, as a menu item sends it.
    virtual void RouteCommand(int id) = 0;
    // A message for the learner, in a box unless the host shows it otherwise.
    virtual void ShowMessage(const QString& text) = 0;
};
