#include "app/document/PropPageSpeech.h"

#include "settings/QuillonSettings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The voices of the letter clips, in the order of their numbers.
struct SVoice {
    const char* pszLabel;
    const char* pszName;
    const char* pszEspeakVoice;
};
constexpr SVoice kVoices[] = {
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "US man"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "American man"), "en-us"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "UK man"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "British man"), "en-gb"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "Scottish"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "Scottish man"), "en-gb-scotland"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "Caribbean"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "Caribbean man"), "en-029"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "US woman"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "American woman"), "en-us+f2"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "UK woman"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "British woman"), "en-gb-x-rp+f4"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "Robot"), QT_TRANSLATE_NOOP("CPropPageSpeech", "Robot"),
     "en-us+klatt2"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "Whisper"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "Whisper"), "en+whisperf"},
    {QT_TRANSLATE_NOOP("CPropPageSpeech", "Lancashire"),
     QT_TRANSLATE_NOOP("CPropPageSpeech", "Lancashire man, deep"), "en-gb-x-gbclan+m7"}};
static_assert(std::size(kVoices) == CPropPageSpeech::kVoiceCount);

// Wider than 40 units so that every caption shows whole; still inside the group box.
constexpr int kVoiceWidthDu = 54;

} // namespace

CPropPageSpeech::CPropPageSpeech() : CPropertyPage(tr("Speech"), kWidthDu, kHeightDu) {
    setObjectName("PropPageSpeech165");
    AddText(tr("All uints measured in milli seconds"), {15, 16, 106, 8});
    AddText(tr("Delay speach after code by :"), {13, 37, 97, 14}, Qt::AlignRight);
    AddEdit(kDelay, {117, 37, 33, 14});
    Place(new QGroupBox(tr("Actors")), 0, {167, 7, 71, 122});
    m_pVoices = new QButtonGroup(this);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        auto* pButton = new QRadioButton(VoiceLabel(voice));
        pButton->setToolTip(VoiceDescription(voice));
        Place(pButton, kFirstVoice + voice, {181, 20 + 11 * voice, kVoiceWidthDu, 10});
        m_pVoices->addButton(pButton, voice);
    }
    connect(m_pVoices, &QButtonGroup::idClicked, this, &CPropPageSpeech::OnVoiceSelected);
    auto* pReset = new QPushButton(tr("Reset to Defaults"));
    Place(pReset, kReset, {144, 129, 94, 14});
    connect(pReset, &QPushButton::clicked, this, &CPropPageSpeech::OnReset);
}

QString CPropPageSpeech::VoiceLabel(int voice) {
    return tr(kVoices[voice].pszLabel);
}

QString CPropPageSpeech::VoiceDescription(int voice) {
    return tr("%1 (espeak-ng %2)")
        .arg(tr(kVoices[voice].pszName), QString::fromUtf8(kVoices[voice].pszEspeakVoice));
}

bool CPropPageSpeech::UpdateData(bool save) {
    // The voice is not read back from the buttons: it changes only by a click, so a
    // stored number that selects no button is kept.
    if (!save) {
        Edit(kDelay)->setText(QString::number(m_nDelay));
        SelectVoiceButton();
        return true;
    }
    // The form waits this long on its own thread before each spoken letter.
    return ExchangeIntInRange(kDelay, m_nDelay,
                              {kDelay, &m_nDelay, CQuillonSettings::kSpeechDelayRange});
}

void CPropPageSpeech::SelectVoiceButton() {
    // An exclusive group keeps one button checked; it is lifted so that none may be.
    m_pVoices->setExclusive(false);
    for (QAbstractButton* pButton : m_pVoices->buttons())
        pButton->setChecked(m_pVoices->id(pButton) == m_nVoice);
    m_pVoices->setExclusive(true);
}

void CPropPageSpeech::OnVoiceSelected(int voice) {
    m_nVoice = voice;
    SetModified();
}

void CPropPageSpeech::OnReset() {
    m_nVoice = 0;
    m_nDelay = CQuillonSettings::kDefaultSpeechDelay;
    UpdateData(false);
    SetModified();
}
