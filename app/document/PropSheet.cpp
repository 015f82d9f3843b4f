/*
 * Runs a modal dialog of five tabbed pages and decides when their values may be written. The
 * caller fills the page members through ConfigValues, then DoModal copies them into the controls.
 * Leaving a tab, OK and Apply each make the active page check its fields and store them in its
 * members first. Apply writes through the document while the sheet stays open; OK only closes it
 * as accepted and leaves the writing to the caller.
 */
#include "app/document/PropSheet.h"

#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "settings/QuillonSettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The pages are members of the sheet although the tab widget becomes their Qt parent. They are
// destroyed before the base class deletes the tab widget, and each leaves its parent as it goes,
// so none is deleted twice.
CPropSheet::CPropSheet(const QString& title, QWidget* pParent, CQuillonDoc* pDoc)
    : QDialog(pParent), m_pDoc(pDoc) {
    LoadQuillonResources();
    setObjectName("PropSheet");
    setWindowTitle(title);
    m_pTabs = new QTabWidget(this);
    const QIcon icon(QStringLiteral(":/res/icon-175.png"));
    for (CPropertyPage* pPage : Pages()) {
        m_pTabs->addTab(pPage, icon, pPage->Title());
        connect(pPage, &CPropertyPage::ModifiedChanged, this, &CPropSheet::UpdateApplyButton);
    }
    // Connected after the tabs are added, so that adding the first one does not count as a change
    // of page.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropSheet::OnPageChanged);
    m_pButtons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    OkButton()->setDefault(true);
    ApplyButton()->setObjectName(QStringLiteral("Control%1").arg(kApplyNow));
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CPropSheet::OnOK);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &CPropSheet::reject);
    // The button box reports Apply neither as accepted nor as rejected, so its click needs a
    // connection of its own.
    connect(ApplyButton(), &QPushButton::clicked, this, &CPropSheet::OnApplyNow);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);
    pLayout->addWidget(m_pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    // ModifiedChanged is sent only when a mark changes, so the button's first state has to be set
    // by hand.
    UpdateApplyButton();
}

CPropSheet::~CPropSheet() {
    // The pages are members and go before the tab widget: it must not report its tabs
    // leaving to a sheet that is already half gone.
    m_pTabs->disconnect(this);
}

// The order here is the tab order, and so the index that GetPage and SetActivePage take.
std::vector<CPropertyPage*> CPropSheet::Pages() {
    return {&m_pageSpeed, &m_pageSpeech, &m_pageSound, &m_pageBand, &m_pageKey};
}

// The same table serves loading and writing, so a row added here is handled both ways. The
// pointers lead into this sheet's own pages and are good only while the sheet lives. As an
// example, with no PauseWord stored the Next Word field shows 7.
std::vector<CPropSheet::SConfigValue> CPropSheet::ConfigValues() {
    using S = CQuillonSettings;
    const char* const user = S::kUserSettings;
    const char* const sound = S::kSound;
    const char* const band = S::kBand;
    const char* const key = S::kKey;
    return {
        {{user, "PauseDit", 1, S::kTimingRange, &m_pageSpeed.m_nDit},
         {user, "PauseDah", 3, S::kTimingRange, &m_pageSpeed.m_nDah},
         {user, "PauseChar", 3, S::kTimingRange, &m_pageSpeed.m_nCharToChar},
         {user, "PauseWord", 7, S::kTimingRange, &m_pageSpeed.m_nNextWord},
         {user, "ToneMHz", S::kSheetDefaultToneHz, S::kToneRange, &m_pageSpeed.m_nTone},
         {S::kSettings, "WordRate", S::kDefaultWordRate, S::kWordRateRange, &m_pageSpeed.m_nWPM},
         {user, "SpeechDelay", S::kDefaultSpeechDelay, S::kSpeechDelayRange,
          &m_pageSpeech.m_nDelay},
         {user, "Actor", 0, S::kActorRange, &m_pageSpeech.m_nVoice},
         {sound, "Timing", S::kTutorTiming, S::kSwitchRange, &m_pageSound.m_nTiming},
         {sound, "EffectiveWordRate", 0, S::kEffectiveWordRateRange,
          &m_pageSound.m_nEffectiveSpeed},
         {sound, "ShapedKeying", 0, S::kSwitchRange, &m_pageSound.m_nShaped},
         {sound, "RiseTime", S::kDefaultRiseTime, S::kRiseTimeRange, &m_pageSound.m_nRiseTime},
         {sound, "LeadIn", 0, S::kLeadInRange, &m_pageSound.m_nLeadIn},
         {sound, "RecordSource", S::kRecordInput, S::kSwitchRange, &m_pageSound.m_nRecordSource},
         {S::kWaveFile, "Remember", 0, S::kSwitchRange, &m_pageSound.m_nRememberWaveFile},
         {band, "Preset", 0, S::kBandPresetRange, &m_pageBand.m_nPreset},
         {band, "SnrDb", 10, S::kSnrRange, &m_pageBand.m_nSnr},
         {band, "Bandwidth", 500, S::kNoiseBandwidthRange, &m_pageBand.m_nBandwidth},
         {band, "Filter", 0, S::kFilterRange, &m_pageBand.m_nFilter},
         {band, "Qsb", 0, S::kQsbRange, &m_pageBand.m_nQsb},
         {band, "Qrm", 0, S::kQrmRange, &m_pageBand.m_nQrm},
         {band, "Qrn", 0, S::kSwitchRange, &m_pageBand.m_nQrn},
         {band, "Drift", 0, S::kDriftRange, &m_pageBand.m_nDrift},
         {band, "Fist", 0, S::kFistRange, &m_pageBand.m_nFist},
         {key, "Input", S::kKeyboardInput, S::kKeyInputRange, &m_pageKey.m_nInput},
         {key, "PaddleSwap", 0, S::kSwitchRange, &m_pageKey.m_nPaddleSwap},
         {key, "KeyerMode", S::kIambicBKeyer, S::kKeyerModeRange, &m_pageKey.m_nKeyerMode},
         {key, "Weight", S::kDefaultKeyWeight, S::kKeyWeightRange, &m_pageKey.m_nWeight}}};
}

// The members must hold their values before this call, because OnInitDialog copies them into the
// controls. The result is the dialog code, Accepted after OK.
int CPropSheet::DoModal() {
    for (CPropertyPage* pPage : Pages())
        pPage->OnInitDialog();
    SetActivePage(0);
    return exec();
}

// Null when no tab has this index.
CPropertyPage* CPropSheet::GetPage(int index) const {
    return qobject_cast<CPropertyPage*>(m_pTabs->widget(index));
}

void CPropSheet::SetActivePage(int index) {
    m_pTabs->setCurrentIndex(index);
}

// Qt reports the change after the tab has moved, so m_nActivePage still names the page being left.
// Going from tab 0 to tab 2 checks page 0, and only a passed check sets m_nActivePage to 2.
void CPropSheet::OnPageChanged(int index) {
    if (index == m_nActivePage || index < 0)
        return;
    CPropertyPage* pLeft = GetActivePage();
    if (pLeft && !pLeft->OnKillActive()) {
        // The tab has already moved; it goes back to the page whose check failed.
        const QSignalBlocker blocker(m_pTabs);
        // The blocker keeps the move back from being reported as another change of page.
        m_pTabs->setCurrentIndex(m_nActivePage);
        // Comes after the move back, when the page with the field is the one on view again.
        pLeft->FocusFailedField();
        return;
    }
    m_nActivePage = index;
}

// Checking the active page is enough: a page left earlier passed its check then, and one never
// opened still holds what was loaded.
void CPropSheet::OnOK() {
    if (GetActivePage()->OnKillActive())
        accept();
}

void CPropSheet::OnApplyNow() {
    // A refused value is not written: the page stays as it is, Apply still enabled.
    if (!GetActivePage()->OnKillActive())
        return;
    // Without a document nothing is written, but the marks are cleared all the same.
    if (m_pDoc)
        m_pDoc->ApplyConfig(*this);
    // The values of all pages were written, not just those of the active one, so each mark goes.
    // Every mark that clears runs UpdateApplyButton, and the last one disables Apply.
    for (CPropertyPage* pPage : Pages())
        pPage->SetModified(false);
}

// The defaults reach only the members and fields of this sheet. Values written by an earlier Apply
// stay in the store.
void CPropSheet::reject() {
    for (CPropertyPage* pPage : Pages())
        pPage->OnReset();
    QDialog::reject();
}

// One marked page is enough to keep Apply enabled, whichever page is on view.
void CPropSheet::UpdateApplyButton() {
    bool modified = false;
    for (CPropertyPage* pPage : Pages())
        modified = modified || pPage->IsModified();
    ApplyButton()->setEnabled(modified);
}

// This and the two getters below need the button box, so the constructor may call them only once
// it has been created.
QPushButton* CPropSheet::OkButton() const {
    return m_pButtons->button(QDialogButtonBox::Ok);
}

QPushButton* CPropSheet::CancelButton() const {
    return m_pButtons->button(QDialogButtonBox::Cancel);
}

QPushButton* CPropSheet::ApplyButton() const {
    return m_pButtons->button(QDialogButtonBox::Apply);
}
