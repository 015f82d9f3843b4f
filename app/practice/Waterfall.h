#pragma once

#include "receive/Fft.h"

#include <QImage>
#include <QWidget>
#include <complex>
#include <cstddef>
#include <vector>

// A spectrogram strip of the passband where Morse tones are heard: the newest line at the
// top, frequency across, each line a short spectrum of the samples given, its brightness
// the power over that line's own noise floor, so a tone stands out whatever the level.
// The pitch listened to is marked by a line, and the accessible description says it.
class CWaterfall : public QWidget {
    Q_OBJECT
public:
    static constexpr double kLowHz = 200;
    static constexpr double kHighHz = 1500;
    static constexpr int kLines = 160;
    static constexpr double kLineSeconds = 0.025;

    explicit CWaterfall(QWidget* pParent = nullptr);

    // Starts again for sound at this rate, with nothing shown.
    void Reset(int sampleRate);
    void AddSamples(const float* pSamples, std::size_t count);
    // The pitch to mark; 0 for none.
    void SetPitch(double hz);
    double Pitch() const { return m_dPitchHz; }
    int LinesShown() const { return m_nLinesShown; }
    // The column of the strongest power in the newest line, as a frequency; 0 before any.
    double PeakHz() const { return m_dPeakHz; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddLine();
    void Describe();

    int m_nRate = 8000;
    std::size_t m_nSize = 1024;
    std::size_t m_nHop = 200;
    std::size_t m_nFirstBin = 0;
    std::size_t m_nBins = 1;
    CFft m_fft{1024};
    std::vector<float> m_window;
    std::vector<float> m_samples; // the last transform's worth
    std::size_t m_nSinceLine = 0; // samples since the last line
    std::vector<std::complex<double>> m_data;
    std::vector<double> m_power;
    QImage m_image;
    int m_nLinesShown = 0;
    double m_dPitchHz = 0;
    double m_dPeakHz = 0;
};
