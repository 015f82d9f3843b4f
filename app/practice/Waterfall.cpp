#include "app/practice/Waterfall.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The span of brightness over a line's noise floor, in decibels.
constexpr double kSpanDb = 30;

QRgb Shade(double level) {
    // Dark blue for the floor, through green and yellow to white for a strong tone.
    const double v = std::clamp(level, 0.0, 1.0);
    const int r = int(std::lround(255 * std::clamp(2 * v - 0.6, 0.0, 1.0)));
    const int g = int(std::lround(255 * std::clamp(1.6 * v, 0.0, 1.0)));
    const int b = int(std::lround(255 * std::clamp(0.35 + v - 2 * std::abs(v - 0.35), 0.0, 1.0)));
    return qRgb(r, g, b);
}

} // namespace

CWaterfall::CWaterfall(QWidget* pParent) : QWidget(pParent) {
    setObjectName("Waterfall");
    setAccessibleName(tr("Waterfall"));
    setMinimumSize(200, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Reset(8000);
    Describe();
}

QSize CWaterfall::sizeHint() const {
    return {480, kLines};
}

void CWaterfall::Reset(int sampleRate) {
    m_nRate = std::max(sampleRate, 4000);
    // Lines about 16 Hz apart over 64 ms: a dot at 20 wpm stands apart from its gaps.
    m_nSize = std::bit_ceil(std::size_t(m_nRate / 16));
    m_nHop = std::max<std::size_t>(1, std::size_t(m_nRate * kLineSeconds));
    m_fft = CFft(m_nSize);
    m_window.resize(m_nSize);
    for (std::size_t i = 0; i < m_nSize; ++i)
        m_window[i] =
            float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(m_nSize)));
    const double binHz = double(m_nRate) / double(m_nSize);
    m_nFirstBin = std::size_t(kLowHz / binHz);
    const std::size_t last = std::min(std::size_t(kHighHz / binHz), m_nSize / 2);
    m_nBins = std::max<std::size_t>(1, last - m_nFirstBin);
    m_samples.assign(m_nSize, 0.0f);
    m_nSinceLine = 0;
    m_data.resize(m_nSize);
    m_power.resize(m_nBins);
    m_image = QImage(int(m_nBins), kLines, QImage::Format_RGB32);
    m_image.fill(Shade(0));
    m_nLinesShown = 0;
    m_dPeakHz = 0;
    update();
}

void CWaterfall::AddSamples(const float* pSamples, std::size_t count) {
    while (count > 0) {
        const std::size_t take = std::min(count, m_nHop - m_nSinceLine);
        // The newest transform's worth is kept, oldest first.
        if (take >= m_nSize) {
            std::copy(pSamples + take - m_nSize, pSamples + take, m_samples.begin());
        } else {
            std::move(m_samples.begin() + std::ptrdiff_t(take), m_samples.end(), m_samples.begin());
            std::copy(pSamples, pSamples + take, m_samples.end() - std::ptrdiff_t(take));
        }
        pSamples += take;
        count -= take;
        m_nSinceLine += take;
        if (m_nSinceLine == m_nHop) {
            m_nSinceLine = 0;
            AddLine();
        }
    }
}

void CWaterfall::AddLine() {
    for (std::size_t i = 0; i < m_nSize; ++i)
        m_data[i] = {double(m_samples[i] * m_window[i]), 0.0};
    m_fft.Forward(m_data);
    std::size_t peak = 0;
    for (std::size_t b = 0; b < m_nBins; ++b) {
        m_power[b] = 10 * std::log10(std::norm(m_data[m_nFirstBin + b]) + 1e-20);
        if (m_power[b] > m_power[peak])
            peak = b;
    }
    std::vector<double> sorted = m_power;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2),
                     sorted.end());
    // The line's noise floor, but no lower than the span below its peak: in clean sound the
    // floor is far below anything heard, and the tone's own skirts would fill the strip.
    const double floorDb = std::max(sorted[sorted.size() / 2], m_power[peak] - kSpanDb);
    // The strip moves down a line and the new one goes on top.
    const int width = int(m_nBins);
    std::memmove(m_image.scanLine(1), m_image.constScanLine(0),
                 std::size_t(m_image.bytesPerLine()) * std::size_t(kLines - 1));
    auto* pLine = reinterpret_cast<QRgb*>(m_image.scanLine(0));
    for (int x = 0; x < width; ++x)
        pLine[x] = Shade((m_power[std::size_t(x)] - floorDb) / kSpanDb);
    m_nLinesShown = std::min(m_nLinesShown + 1, kLines);
    m_dPeakHz = double(m_nFirstBin + peak) * m_nRate / double(m_nSize);
    update();
}

void CWaterfall::SetPitch(double hz) {
    const double rounded = hz > 0 ? std::round(hz) : 0;
    if (rounded == m_dPitchHz)
        return;
    m_dPitchHz = rounded;
    Describe();
    update();
}

void CWaterfall::Describe() {
    setAccessibleDescription(
        m_dPitchHz > 0
            ? tr("The sound from %1 to %2 Hz; the pitch listened to is %3 Hz")
                  .arg(kLowHz)
                  .arg(kHighHz)
                  .arg(m_dPitchHz)
            : tr("The sound from %1 to %2 Hz; no tone is heard yet").arg(kLowHz).arg(kHighHz));
}

void CWaterfall::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), m_image);
    if (m_dPitchHz <= 0)
        return;
    const double low = double(m_nFirstBin) * m_nRate / double(m_nSize);
    const double high = double(m_nFirstBin + m_nBins) * m_nRate / double(m_nSize);
    const double share = (m_dPitchHz - low) / (high - low);
    if (share < 0 || share > 1)
        return;
    const int x = int(std::lround(share * (width() - 1)));
    painter.setPen(QPen(QColor(255, 64, 64), 1, Qt::DashLine));
    painter.drawLine(x, 0, x, height() - 1);
}
