#pragma once

#include "app/document/PropPageBand.h"
#include "app/document/PropPageKey.h"
#include "app/document/PropPageSound.h"
#include "app/document/PropPageSpeech.h"
#include "app/document/PropPageSpeed.h"
#include "settings/QuillonSettings.h"

#include <QDialog>
#include <vector>

class CQuillonDoc;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

// "Morse Code Configuration": the Speed, Speech, Sound, Band and Key pages with OK, Cancel and
// Apply. It edits the stored settings of ConfigValues; the document reads them into the
// pages before it runs and writes them on OK and Apply.
class CPropSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kApplyNow = 12321;

    // One stored value of the sheet: its place in the store, what shows when nothing (or
    // a number outside the range) is stored, and the page member that holds it.
    struct SConfigValue {
        const char* pszSection;
        const char* pszName;
        int nDefault;
        CQuillonSettings::SRange range;
        int* pMember;
    };

    CPropSheet(const QString& title, QWidget* pParent, CQuillonDoc* pDoc);
    ~CPropSheet() override;

    // The values in the order they are written: the eight of the Speed and Speech pages,
    // then those of the Sound, Band and Key pages. The Band page's seed, wider than an int,
    // and the Key page's ports and ratio are written after them (CQuillonSettings).
    std::vector<SConfigValue> ConfigValues();

    // Fills the pages from their members and runs the sheet modally, first page first.
    int DoModal();
    void OnOK();
    void OnApplyNow();
    // Cancel, Escape or closing: the pages go back to their defaults, nothing is written.
    void reject() override;

    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActivePage); }
    int GetActiveIndex() const { return m_nActivePage; }
    // Changes the page as a click on its tab does: the page left is checked first.
    void SetActivePage(int index);
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    QPushButton* ApplyButton() const;

    CPropPageSpeed m_pageSpeed;
    CPropPageSpeech m_pageSpeech;
    CPropPageSound m_pageSound;
    CPropPageBand m_pageBand;
    CPropPageKey m_pageKey;

private:
    std::vector<CPropertyPage*> Pages();
    void OnPageChanged(int index);
    void UpdateApplyButton();

    CQuillonDoc* m_pDoc;
    QTabWidget* m_pTabs = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    int m_nActivePage = 0;
};
