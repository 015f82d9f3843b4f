#include "sound/live/SoundMixer.h"
#include "fakes/FakeVolumeControl.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What the mixer did to the slider; its position starts where a new slider's is.
class CRecordingSlider : public IVolumeSlider {
public:
    void SetRange(std::uint32_t minimum, std::uint32_t maximum) override {
        m_range = {minimum, maximum};
    }
    void SetPosition(std::uint32_t position) override { m_nPosition = position; }
    void Enable(bool enable) override { m_bEnabled = enable; }

    std::optional<std::pair<std::uint32_t, std::uint32_t>> m_range;
    std::uint32_t m_nPosition = 0;
    bool m_bEnabled = true;
};

TEST(SoundMixer, InitGivesTheSliderTheControlsRangeAndValue) {
    const struct {
        bool available, failRead;
        std::uint32_t maximum, value;
        bool enabled;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> range;
        std::uint32_t position;
    } kCases[] = {
        {true, false, 65536, 65536, true, {{0, 65536}}, 65536},
        {true, false, 65535, 32768, true, {{0, 65535}}, 32768},
        {true, false, 65536, 0, true, {{0, 65536}}, 0},
        {true, true, 65536, 40000, true, {{0, 65536}}, 0}, // the read failed: left as it was
        {false, false, 65536, 40000, false, std::nullopt, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.available << c.failRead << " " << c.value);
        auto pControl = std::make_unique<CFakeVolumeControl>(c.available, 0, c.maximum, c.value);
        pControl->FailReads(c.failRead);
        CFakeVolumeControl& control = *pControl;
        CSoundMixer mixer(std::move(pControl));
        CRecordingSlider slider;
        mixer.SetSlider(&slider);
        mixer.Init();
        EXPECT_EQ(slider.m_bEnabled, c.enabled);
        EXPECT_EQ(slider.m_range, c.range);
        EXPECT_EQ(slider.m_nPosition, c.position);
        EXPECT_TRUE(control.Writes().empty()) << "Init only reads";
    }
}

TEST(SoundMixer, SetVolumeWritesOnlyToAnOpenControl) {
    auto pControl = std::make_unique<CFakeVolumeControl>();
    CFakeVolumeControl& control = *pControl;
    CSoundMixer mixer(std::move(pControl));
    EXPECT_FALSE(mixer.SetVolume(100)) << "before Init";
    mixer.Init(); // without a slider
    EXPECT_TRUE(mixer.SetVolume(32768));
    EXPECT_TRUE(mixer.SetVolume(0));
    EXPECT_EQ(control.Writes(), (std::vector<std::uint32_t>{32768, 0}));

    CSoundMixer none(std::make_unique<CFakeVolumeControl>(false));
    none.Init();
    EXPECT_FALSE(none.SetVolume(100));
    CSoundMixer empty(nullptr);
    empty.Init();
    EXPECT_FALSE(empty.SetVolume(100));
}

} // namespace
