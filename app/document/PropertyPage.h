#pragma once

#include "settings/QuillonSettings.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <span>

class QLabel;
class QLineEdit;

// One page of a property sheet: its controls placed in dialog units of the page font,
// the exchange between the controls and the page's members, and the modified mark that
// enables the sheet's Apply.
class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    CPropertyPage(const QString& title, int widthDu, int heightDu);

    const QString& Title() const { return m_strTitle; }
    QWidget* Control(int id) const { return m_controls.value(id); }

    // Members to controls, or (save) controls to members with their checks: false after
    // the message of the first check that fails, the later members left as they were.
    virtual bool UpdateData(bool save) = 0;
    // Makes each caption ending in ':' the label of the field that follows it on its row,
    // so that a screen reader names the field by it and Alt with its letter reaches it.
    void TieLabelsToFields();
    // Once before the sheet shows.
    virtual void OnInitDialog() { UpdateData(false); }
    // The page is left (another page, OK or Apply): false keeps it open.
    bool OnKillActive();
    // The default values; the sheet runs it on Cancel as well.
    virtual void OnReset() = 0;

    void SetModified(bool modified = true);
    bool IsModified() const { return m_bModified; }
    // The field whose check failed last takes the focus again (after the sheet came back
    // to this page).
    void FocusFailedField();

signals:
    void ModifiedChanged();

protected:
    QWidget* Place(QWidget* pControl, int id, const QRect& units);
    QLabel* AddText(const QString& text, const QRect& units,
                    Qt::Alignment alignment = Qt::AlignLeft);
    // A label of a field (its buddy, which its mnemonic focuses), text already translated.
    QLabel* AddLabel(const QString& text, QWidget* pBuddy, const QRect& units,
                     Qt::Alignment alignment = Qt::AlignLeft);
    // A number field; the user's typing marks the page modified.
    QLineEdit* AddEdit(int id, const QRect& units);
    // A number field of the page: its control, the member it holds and the values it
    // takes; with bZeroIsNone, 0 is taken as well and means none. pszOff says what the
    // value that turns the feature off means ("0 for no filter"), for the range message;
    // it is translated in the context "CPropertyPage".
    struct SNumberField {
        int nId;
        int* pValue;
        CQuillonSettings::SRange range;
        bool bZeroIsNone = false;
        const char* pszOff = nullptr;
    };
    // Members to fields, or (save) fields to members after their checks: false after the
    // message of the first check that fails. A refused number never reaches its member,
    // so what is written stays usable.
    bool ExchangeNumbers(std::span<const SNumberField> fields, bool save);
    // One field's number into value when its range takes it, else its message.
    bool ExchangeIntInRange(int id, int& value, const SNumberField& field);
    QLineEdit* Edit(int id) const;
    // A field whose text the page refuses: the message, and the field takes the focus
    // with its text selected (again after the sheet comes back to the page).
    void RefuseField(int id, const QString& message);

private:
    void ShowMessage(const QString& text);

    QString m_strTitle;
    QFont m_pageFont;
    QHash<int, QWidget*> m_controls;
    QPointer<QLineEdit> m_pFailedField;
    bool m_bModified = false;
};
