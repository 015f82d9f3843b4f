#pragma once

#include <QProgressBar>

// The status bar's progress bar: a range, a position and a step, drawn with a fill
// picture (a soft vertical gradient) rather than the style's plain chunks.
class CProgressCtrlST : public QProgressBar {
public:
    explicit CProgressCtrlST(QWidget* pParent = nullptr);

    void SetRange(int lower, int upper) { setRange(lower, upper); }
    void SetPos(int position) { setValue(position); }
    int GetPos() const { return value(); }
    void SetStep(int step) { m_nStep = step; }
    // Advances by the step, wrapping to the start past the end as a progress bar does.
    void StepIt();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nStep = 10;
};
