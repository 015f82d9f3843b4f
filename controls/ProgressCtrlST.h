#pragma once

#include <QImage>
#include <QProgressBar>

// The status bar's progress bar: a range, a position and a step, drawn with a fill
// picture rather than the style's plain chunks: a bitmap of the resources repeated
// along the bar, or a soft vertical gradient while none is set.
class CProgressCtrlST : public QProgressBar {
public:
    explicit CProgressCtrlST(QWidget* pParent = nullptr);

    void SetRange(int lower, int upper) { setRange(lower, upper); }
    void SetPos(int position) { setValue(position); }
    int GetPos() const { return value(); }
    void SetStep(int step) { m_nStep = step; }
    // The fill picture: the bitmap resource ":/res/bitmap-<id>.png", stretched to the
    // bar's height and repeated along it; a missing one keeps the gradient.
    void SetBitmap(int nResourceId, bool bRepaint = true);
    const QImage& GetBitmap() const { return m_bitmap; }
    // Advances by the step, wrapping to the start past the end as a progress bar does.
    void StepIt();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nStep = 10;
    QImage m_bitmap;
};
