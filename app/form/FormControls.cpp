/*
 * Builds the form's widgets from places given in dialog units, wires them to the form's command
 * and scroll handlers, and decides how they stretch when the form grows. Create comes first: it
 * files each widget in the form's table under its id and in the form's members, and the other
 * methods reach the widgets through these. RegisterAnchors then ties the corners to the form's
 * growth, and MinimumFormSize tries out larger forms on those anchors. The remaining methods add
 * icons, colours, fonts and tooltips, the tooltips taking their Morse code from the document.
 */
#include "app/form/FormControls.h"

#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "controls/DialogUnits.h"
#include "controls/DigiStatic.h"
#include "controls/EditorFormatter.h"
#include "controls/LayeredBitmapCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/SXButton.h"
#include "model/CodeTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

using enum CQuillonView::EControl;
// Plain int copies of the form's id bounds, so that loops can count through the ids. Both ends of
// a range belong to it, hence the <= in the loops.
constexpr int kFirstLetter = CQuillonView::kFirstLetter, kLastLetter = CQuillonView::kLastLetter;
constexpr int kFirstDigit = CQuillonView::kFirstDigit, kLastDigit = CQuillonView::kLastDigit;
constexpr int kFirstPunctuation = CQuillonView::kFirstPunctuation;
constexpr int kLastPunctuation = CQuillonView::kLastPunctuation;

// The captions of the punctuation and pro-sign buttons, in button order.
const char* const kPunctuationCaptions[] = {"\"", "#", "+", "&&", "=", "/", "--", "@",
                                            "_",  "^", "%", "(",  ")", ";", "*",  "!",
                                            "$",  ":", "'", "?",  ",", "."};

// The names of the pro signs as the code table gives them, for the translations.
[[maybe_unused]] constexpr const char* kProSignNames[] = {
    QT_TRANSLATE_NOOP("CFormControls", "Quotation Mark"),
    QT_TRANSLATE_NOOP("CFormControls", " Paragraph"),
    QT_TRANSLATE_NOOP("CFormControls", "End of Msg or Cross"),
    QT_TRANSLATE_NOOP("CFormControls", "Wait"),
    QT_TRANSLATE_NOOP("CFormControls", "Pause or Break"),
    QT_TRANSLATE_NOOP("CFormControls", "Slant Bar"),
    QT_TRANSLATE_NOOP("CFormControls", "Hyphen or Dash"),
    QT_TRANSLATE_NOOP("CFormControls", "Error"),
    QT_TRANSLATE_NOOP("CFormControls", "Underline or Underscore"),
    QT_TRANSLATE_NOOP("CFormControls", "Invitation to Transmit"),
    QT_TRANSLATE_NOOP("CFormControls", "Starting Signal"),
    QT_TRANSLATE_NOOP("CFormControls", "Open Parenthesis"),
    QT_TRANSLATE_NOOP("CFormControls", "Close Parenthesis"),
    QT_TRANSLATE_NOOP("CFormControls", "Semicolon"),
    QT_TRANSLATE_NOOP("CFormControls", "End of Work"),
    QT_TRANSLATE_NOOP("CFormControls", "Understood"),
    QT_TRANSLATE_NOOP("CFormControls", "Dollar Sign"),
    QT_TRANSLATE_NOOP("CFormControls", "Colon"),
    QT_TRANSLATE_NOOP("CFormControls", "Apostrophe"),
    QT_TRANSLATE_NOOP("CFormControls", "Question Mark"),
    QT_TRANSLATE_NOOP("CFormControls", "Comma"),
    QT_TRANSLATE_NOOP("CFormControls", "Period")};

// A pro sign's name in the learner's language; a name the list above lacks stays English.
QString ProSignName(char ch) {
    // The lookup compares the whole source text, so an entry in the list above must equal the
    // table's name to the character, a leading space included. The character must have a row in
    // the code table, because the row is used at once.
    return QCoreApplication::translate("CFormControls", CCodeTable::FindRow(ch)->pszName);
}

} // namespace

// Only the references are kept, so the form and the document must outlive this object. The
// connections made in Create hold this pointer too, so the object must live as long as the form's
// controls can send signals.
CFormControls::CFormControls(CQuillonView& form, CQuillonDoc& document)
    : m_form(form), m_document(document) {}

QWidget* CFormControls::Control(int id) const {
    return m_form.Control(id);
}

// The units are converted with the form's font, not the control's, so that all places share one
// scale. The control must already be a child of the form: no parent is set here. Each id may be
// used once, as a second control under the same id would take the first one's entry in the table.
QWidget* CFormControls::Place(QWidget* pControl, int id, const QRect& units) {
    const QRect pixels = CDialogUnits::ToPixels(units, m_form.m_formFont);
    pControl->setGeometry(pixels);
    pControl->setObjectName(QStringLiteral("Control%1").arg(id));
    m_form.m_controls.insert(id, pControl);
    return pControl;
}

// The small helpers below each make one kind of control, place it and connect it; the rest of the
// method is the layout itself, as x, y, width and height in dialog units. The connected lambdas
// copy the id, since they run long after Create has returned.
void CFormControls::Create() {
    const auto label = [&](int id, const QString& caption, QRect units, Qt::Alignment align) {
        auto* pLabel = new QLabel(caption, &m_form);
        pLabel->setAlignment(align | Qt::AlignVCenter);
        Place(pLabel, id, units);
        return pLabel;
    };
    // The pattern accepts digits without a sign, and also an empty box. It sets no upper limit, so
    // a number's range is not guarded here. The edit owns its validator.
    const auto numberBox = [&](int id, QRect units) {
        auto* pEdit = new QLineEdit(&m_form);
        pEdit->setAlignment(Qt::AlignCenter);
        pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), pEdit));
        Place(pEdit, id, units);
        return pEdit;
    };
    // The form is the connection's context object, so Qt drops the connection when the form is
    // destroyed.
    const auto button = [&](int id, const QString& caption, QRect units) {
        auto* pButton = new CSXButton(caption, &m_form);
        Place(pButton, id, units);
        QObject::connect(pButton, &QPushButton::clicked, &m_form,
                         [this, id] { m_form.OnCommand(id); });
        return pButton;
    };
    // valueChanged also fires when code moves the slider, so a setValue that must not reach
    // OnHScroll needs a signal blocker, as CListening uses. No range is set here: CListening later
    // gives the speed 5 to 99 and the pitch 100 to 1800.
    const auto slider = [&](int id, QRect units) {
        auto* pSlider = new QSlider(Qt::Horizontal, &m_form);
        Place(pSlider, id, units);
        QObject::connect(pSlider, &QSlider::valueChanged, &m_form,
                         [this, id](int position) { m_form.OnHScroll(id, position); });
        return pSlider;
    };
    const auto richEdit = [&](int id, QRect units) {
        auto* pEdit = new QTextEdit(&m_form);
        pEdit->setAcceptRichText(false);
        // A tab means nothing in Morse code: Tab moves on to the next control instead.
        pEdit->setTabChangesFocus(true);
        // With the bars always shown, the height they take is fixed, and MinimumFormSize can count
        // the horizontal one in whatever the text's length.
        pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pEdit->setLineWrapMode(QTextEdit::NoWrap);
        Place(pEdit, id, units);
        // Keys arrive at the edit itself but mouse events at its viewport, so the form has to
        // filter both to see them all.
        pEdit->installEventFilter(&m_form);
        pEdit->viewport()->installEventFilter(&m_form);
        return pEdit;
    };

    // Qt's default Tab order follows the order of creation, and a later sibling lies above an
    // earlier one, so moving a line in this layout can change both.
    m_form.m_digiCurrent = new CDigiStatic(&m_form);
    Place(m_form.m_digiCurrent, kCurrent, {7, 7, 62, 59});
    m_form.m_keyPicture = new CLayeredBitmapCtrl(&m_form);
    Place(m_form.m_keyPicture, kKeyPicture, {74, 7, 152, 59});
    QObject::connect(m_form.m_keyPicture, &CLayeredBitmapCtrl::clicked, &m_form,
                     [this] { m_form.OnCommand(kKeyPicture); });
    m_form.m_labelWordRate =
        label(kWordRateLabel, tr("Words Per Minute: 5"), {234, 7, 75, 8}, Qt::AlignLeft);
    QLabel* pFarnsworthLabel =
        label(kFarnsworthLabel, tr("Farnsworth Factor:"), {267, 7, 60, 8}, Qt::AlignRight);
    m_form.m_editFarnsworth = numberBox(kFarnsworth, {329, 5, 19, 12});
    pFarnsworthLabel->setBuddy(m_form.m_editFarnsworth);
    m_form.m_checkSpeech = new QCheckBox(tr("Speech"), &m_form);
    Place(m_form.m_checkSpeech, kSpeech, {359, 7, 41, 8});
    QObject::connect(m_form.m_checkSpeech, &QCheckBox::clicked, &m_form,
                     [this] { m_form.OnCommand(kSpeech); });
    m_form.m_checkMute = new QCheckBox(tr("Mute"), &m_form);
    Place(m_form.m_checkMute, kMute, {410, 7, 32, 8});
    QObject::connect(m_form.m_checkMute, &QCheckBox::clicked, &m_form,
                     [this] { m_form.OnCommand(kMute); });
    // The places were drawn for the English captions: a longer one grows to the left, into
    // the gap before its box, rather than being cut.
    for (QWidget* pBox :
         {static_cast<QWidget*>(m_form.m_checkSpeech), static_cast<QWidget*>(m_form.m_checkMute)}) {
        // Nine units stay within both gaps: the Farnsworth box ends at 329 + 19 = 348 and Speech
        // starts at 359, which leaves 2; Speech ends at 400 and Mute starts at 410, which leaves
        // 1.
        const int gap = CDialogUnits::ToPixels({0, 0, 9, 0}, m_form.m_formFont).width();
        // Negative when the caption already fits, and then the box keeps its place. Only the left
        // edge moves, so the right edges stay where the layout puts them.
        const int missing = std::min(pBox->sizeHint().width() - pBox->width(), gap);
        if (missing > 0)
            pBox->setGeometry(pBox->geometry().adjusted(-missing, 0, 0, 0));
    }
    m_form.m_sliderWordRate = slider(kWordRateSlider, {230, 18, 212, 21});
    m_form.m_sliderWordRate->setTickPosition(QSlider::TicksAbove);
    m_form.m_sliderWordRate->setTickInterval(1);
    // The group box is a sibling of the controls it frames, not their parent. It is made before
    // them so that they lie above it and receive the mouse.
    Place(new QGroupBox(tr("Random Word Properties"), &m_form), kRandomGroup, {230, 40, 212, 28});
    // The number box is created and stored in its member inside the setBuddy call; the member is
    // set once this statement is done.
    label(kWordCountLabel, tr("Word Count:"), {241, 54, 41, 8}, Qt::AlignRight)
        ->setBuddy(m_form.m_editWordCount = numberBox(kWordCount, {287, 52, 27, 12}));
    label(kWordSizeLabel, tr("Word Size:"), {321, 54, 36, 8}, Qt::AlignRight)
        ->setBuddy(m_form.m_editWordSize = numberBox(kWordSize, {362, 52, 27, 12}));
    m_form.m_digiNext = new CDigiStatic(&m_form);
    Place(m_form.m_digiNext, kNext, {7, 70, 29, 28});
    m_form.m_digiPrevious = new CDigiStatic(&m_form);
    Place(m_form.m_digiPrevious, kPrevious, {40, 70, 29, 28});
    m_form.m_digiClock = new CDigiStatic(&m_form);
    m_form.m_digiClock->SetText(tr("Static Timer"));
    m_form.m_digiClock->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(m_form.m_digiClock, kClock, {74, 70, 152, 28});
    QObject::connect(m_form.m_digiClock, &CDigiStatic::clicked, &m_form,
                     [this] { m_form.OnCommand(kClock); });
    m_form.m_btnListen = button(kListen, tr("&Listen"), {229, 70, 81, 28});
    // Record has no caption: SetButtonIcons gives it a centred icon and NameForScreenReaders a
    // spoken name.
    m_form.m_btnRecord = button(kRecord, QString(), {314, 70, 36, 28});
    m_btnRandom = button(kRandom, tr("&Random"), {353, 70, 89, 28});
    m_form.m_sliderVolume = slider(kVolumeSlider, {7, 104, 131, 10});
    // The id of 0 comes first in the digit range, but its button stands last in the row. So 1 to 9
    // are made from the second id on, and 0 follows at 148 + 15 * 9 = 283.
    AddCharacterButtons(kFirstDigit + 1, kLastDigit, 148, 102, "123456789");
    AddCharacterButtons(kFirstDigit, kFirstDigit, 283, 102, "0");
    m_form.m_sliderPitch = slider(kPitchSlider, {303, 104, 139, 10});
    // A null caption string selects kPunctuationCaptions, whose 22 entries must match this id
    // range one for one.
    AddCharacterButtons(kFirstPunctuation, kLastPunctuation, 58, 117, nullptr);
    AddCharacterButtons(kFirstLetter, kLastLetter, 28, 132, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    m_form.m_editText = richEdit(kTextBox, {7, 151, 435, 14});
    m_btnTextToCode = button(kTextToCode, tr("&Text to Morse Code"), {7, 170, 206, 14});
    m_btnCodeToText = button(kCodeToText, tr("&Morse Code to Text"), {218, 170, 224, 14});
    m_form.m_editCode = richEdit(kCodeBox, {7, 188, 435, 14});
    m_form.m_labelVolume = label(kVolumeLabel, QString(), {7, 117, 46, 13}, Qt::AlignHCenter);
    m_form.m_labelPitch = label(kPitchLabel, QString(), {393, 116, 49, 13}, Qt::AlignHCenter);
    // Refusing the focus does not stop mouse clicks, so the clock and the key picture still send
    // their commands.
    for (QWidget* pStatic :
         {static_cast<QWidget*>(m_form.m_digiCurrent), static_cast<QWidget*>(m_form.m_keyPicture),
          static_cast<QWidget*>(m_form.m_digiNext), static_cast<QWidget*>(m_form.m_digiPrevious),
          static_cast<QWidget*>(m_form.m_digiClock)})
        pStatic->setFocusPolicy(Qt::NoFocus);
    // Must stay behind the creation of the controls, since it uses the members set above.
    NameForScreenReaders();
}

// The names a screen reader says for the controls whose captions do not say what they are,
// and for the displays, which tell their characters themselves.
void CFormControls::NameForScreenReaders() {
    const auto name = [](QWidget* pControl, const QString& name, const QString& description) {
        pControl->setAccessibleName(name);
        // An empty description is passed where the name alone says enough.
        if (!description.isEmpty())
            pControl->setAccessibleDescription(description);
    };
    name(m_form.m_editFarnsworth, tr("Farnsworth factor"),
         tr("Extra dot lengths after each character, 0 to 99"));
    name(m_form.m_editWordCount, tr("Word count"), tr("How many random words Random makes"));
    name(m_form.m_editWordSize, tr("Word size"), tr("How many characters each random word has"));
    name(m_form.m_sliderWordRate, tr("Words per minute"), {});
    name(m_form.m_sliderPitch, tr("Pitch"), tr("The tone's pitch in hertz"));
    name(m_form.m_sliderVolume, tr("Volume"), tr("The volume of the default sound output"));
    name(m_form.m_btnRecord, tr("Record Session"),
         tr("Records the next session; at its end a file name is asked for"));
    name(m_form.m_editText, tr("Text"), tr("The text to play as Morse code"));
    name(m_form.m_editCode, tr("Morse code"), tr("The dot-dash notation of the text"));
    name(m_form.m_digiCurrent, tr("Current character"), {});
    name(m_form.m_digiNext, tr("Next character"), {});
    name(m_form.m_digiPrevious, tr("Previous character"), {});
    name(m_form.m_digiClock, tr("Clock"), tr("The time played, or the time the text takes"));
    // Here the picture only becomes checkable; CKeyPicturePart sets the check to whether the key
    // follows the tones.
    m_form.m_keyPicture->SetCheckable(true);
    name(m_form.m_keyPicture, tr("Key follows the tones"),
         tr("A click switches the moving key on or off"));
}

// Makes one button for each id from firstId to lastId, left to right. A caption string must hold
// at least as many characters as there are ids. Unlike the button helper in Create, this connects
// no click.
void CFormControls::AddCharacterButtons(int firstId, int lastId, int xDu, int yDu,
                                        const char* captions) {
    for (int id = firstId; id <= lastId; ++id) {
        const int index = id - firstId;
        const QString caption = captions ? QString(QChar(captions[index]))
                                         : QString::fromUtf8(kPunctuationCaptions[index]);
        auto* pButton = new QPushButton(caption, &m_form);
        pButton->setCheckable(true);
        // A chosen character stands out in the blue of the current-character display;
        // the others keep the form's own buttons.
        pButton->setStyleSheet(QStringLiteral(
            "QPushButton:checked { background-color: rgb(152, 180, 253); color: black;"
            " border: 1px solid rgb(40, 70, 160); border-radius: 2px; font-weight: bold;"
            " padding: 0px; }"));
        // Buttons are 14 units wide at steps of 15, which leaves a gap of one unit. The letter Z
        // has index 25, so it starts at 28 + 15 * 25 = 403 and ends at 417.
        Place(pButton, id, {xDu + 15 * index, yDu, 14, 13});
    }
}

// Each corner is given as the percentage of the form's growth it moves by, across and down. When
// the form becomes 40 pixels wider, Record (half, half) shifts by 20 and keeps its width, while
// Random (half, full) starts 20 further right and ends 40 further right, so it is 20 wider. Create
// must have run. The words-per-minute label gets no anchor.
void CFormControls::RegisterAnchors() {
    const auto anchor = [&](int id, QPointF topLeft, QPointF bottomRight) {
        m_form.m_anchors.AddAnchor(Control(id), topLeft, bottomRight);
    };
    const QPointF none(0, 0), half(50, 0), full(100, 0);
    anchor(kKeyPicture, none, none);
    anchor(kWordRateSlider, none, full);
    anchor(kFarnsworthLabel, full, full);
    anchor(kFarnsworth, full, full);
    anchor(kSpeech, full, full);
    anchor(kMute, full, full);
    anchor(kNext, none, none);
    anchor(kPrevious, none, none);
    anchor(kCurrent, none, none);
    anchor(kClock, none, none);
    anchor(kRandomGroup, none, full);
    // The label's right edge moves as far as its box does, and its text is aligned right, so the
    // two stay side by side.
    anchor(kWordCountLabel, none, half);
    anchor(kWordCount, half, half);
    anchor(kWordSizeLabel, half, half);
    anchor(kWordSize, half, half);
    anchor(kListen, none, half);
    anchor(kRecord, half, half);
    anchor(kRandom, half, full);
    // The letters share the growth of their row, so that they keep one width between
    // A's fixed left edge and Z's right edge, which follows the form's.
    constexpr int kLetters = kLastLetter - kFirstLetter + 1;
    // One letter's right edge has the same share as the next one's left edge, so the gaps keep
    // their width. With 260 pixels of growth, B moves 10 on the left and 20 on the right: each
    // letter becomes 10 wider.
    for (int id = kFirstLetter; id <= kLastLetter; ++id) {
        const int index = id - kFirstLetter;
        anchor(id, QPointF(100.0 * index / kLetters, 0),
               QPointF(100.0 * (index + 1) / kLetters, 0));
    }
    anchor(kVolumeSlider, none, half);
    anchor(kVolumeLabel, none, half);
    // The digits shift as a block by half the growth. The volume slider's right end and the pitch
    // slider's left end move by the same half, so the sliders take up the growth and never run
    // into the row.
    for (int id = kFirstDigit; id <= kLastDigit; ++id)
        anchor(id, half, half);
    anchor(kPitchSlider, half, full);
    anchor(kPitchLabel, half, full);
    for (int id = kFirstPunctuation; id <= kLastPunctuation; ++id)
        anchor(id, half, half);
    // Only the two boxes and the buttons between them use growth in height. With 20 pixels more,
    // the text box becomes 10 taller, the buttons move down 10, and the code box moves down 10 and
    // becomes 10 taller.
    anchor(kTextBox, none, QPointF(100, 50));
    anchor(kTextToCode, QPointF(0, 50), QPointF(50, 50));
    anchor(kCodeToText, QPointF(50, 50), QPointF(100, 50));
    anchor(kCodeBox, QPointF(0, 50), QPointF(100, 100));
}

// Height and width are found one after the other: first the growth the text boxes need, then the
// smallest widening that clears the overlaps at that height. The boxes' present heights are read,
// so call this while they still have their designed size.
QSize CFormControls::MinimumFormSize() const {
    const QSize design = m_form.m_anchors.DesignSize();
    // Each box grows by half the form's growth in height: enough for two lines of its
    // text above its scroll bar.
    int dy = 0;
    for (QTextEdit* pBox : {m_form.m_editText, m_form.m_editCode}) {
        // The larger of the two line heights counts, so the result holds whether the box shows the
        // formatter's font or its own.
        const int line = std::max(QFontMetrics(CEditorFormatter::BoxFont()).lineSpacing(),
                                  pBox->fontMetrics().lineSpacing());
        // Two lines, the document's margin and the frame at top and bottom, and the horizontal
        // scroll bar. With a line of 17, a margin of 4, a frame of 1 and a bar of 14 this gives 34
        // + 8 + 2 + 14 = 58.
        const int usable = 2 * line +
                           2 * static_cast<int>(std::ceil(pBox->document()->documentMargin())) +
                           2 * pBox->frameWidth() +
                           m_form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pBox);
        // Doubled because a box receives only half of the form's growth: a box 28 high that needs
        // 58 asks for 60. A box that is already high enough gives a negative number, which leaves
        // dy as it was.
        dy = std::max(dy, 2 * (usable - pBox->height()));
    }
    // The narrowest growth at which no control lies over another; the group box only
    // frames the controls inside it.
    const auto overlaps = [&](QSize form) {
        const QHash<QWidget*, QRect> placed = m_form.m_anchors.Placed(form);
        QList<QRect> rects;
        for (QWidget* pControl : m_form.m_controls) {
            // Counting the group box would make every trial overlap and drive dx to its limit. A
            // control without an anchor is tested at its present place.
            if (!qobject_cast<QGroupBox*>(pControl))
                rects.append(placed.value(pControl, pControl->geometry()));
        }
        // Compares each pair once. Rectangles that merely lie edge to edge do not intersect, so
        // neighbours may touch.
        for (qsizetype i = 0; i < rects.size(); ++i) {
            for (qsizetype j = i + 1; j < rects.size(); ++j) {
                if (rects[i].intersects(rects[j]))
                    return true;
            }
        }
        return false;
    };
    int dx = 0;
    // Widens by one pixel at a time and stops at twice the designed width, even if something still
    // overlaps there. In the design the words-per-minute label reaches 234 + 75 = 309, but the
    // Farnsworth label starts at 267. The first stays and the second moves with the right edge, so
    // about 42 units of growth are needed to part them.
    while (dx < design.width() && overlaps(design + QSize(dx, std::max(0, dy))))
        ++dx;
    return design + QSize(dx, std::max(0, dy));
}

// Needs the controls from Create. The character buttons also get a spoken description here,
// because their captions do not tell the code.
void CFormControls::AddToolTips() {
    m_form.m_toolTip = new CPPToolTip(&m_form);
    m_form.m_toolTip->SetIcon(QIcon(":/res/icon-142.png").pixmap(32, 32));
    m_form.m_toolTip->SetTimedHiding(false);
    const auto add = [&](int id, const QString& html) {
        m_form.m_toolTip->AddTool(Control(id), html);
        // The form must see the events of each control that has a tooltip, so it becomes their
        // filter as well.
        Control(id)->installEventFilter(&m_form);
    };
    add(kRandom,
        tr("<center><h2>Generate Random</h2></center><br><hr color=green><br><h4>Generates random "
           "sequences<br>of characters and groups<br>them into words</h4>"));
    add(kRecord,
        tr("<center><h2>Record Session</h2></center><br><hr color=green><br><h4>Toggles Session "
           "Recording<br>Press to record next session<br>At the end of the session<br>You'll be "
           "prompted for a file name<br>To save the recorded session to</h4>"));
    add(kPitchSlider,
        tr("<center><h2>Pitch Control</h2></center><br><hr color=green><br><h4>Scroll left to "
           "decrease and<br>right to increase pitch.</h4>"));
    add(kVolumeSlider,
        tr("<center><h2>Volume Control</h2></center><br><hr color=green><br><h4>Scroll left "
           "to decrease and<br>right to increase volume.</h4>"));
    // The document encodes the character as a text of length one. Blanks around the result are
    // trimmed where the code goes into a sentence or is converted back.
    const auto codeOf = [&](char ch) {
        return QString::fromStdString(m_document.TextToCode(std::string(1, ch)));
    };
    for (int id = kFirstLetter; id <= kLastLetter; ++id) {
        const char ch = CQuillonView::CharacterOfButton(id);
        add(id, tr("<center><h2>The Letter %1</h2></center><br><hr color=green><br><h1> %2 </h1>")
                    .arg(QString(QChar(ch)), codeOf(ch)));
        // The same facts as in the tooltip, but without its markup, which a screen reader should
        // not have to read out.
        Control(id)->setAccessibleDescription(
            tr("The letter %1: %2").arg(QChar(ch), codeOf(ch).trimmed()));
    }
    for (int id = kFirstPunctuation; id <= kLastPunctuation; ++id) {
        const char ch = CQuillonView::CharacterOfButton(id);
        const QString code = codeOf(ch).trimmed();
        // The sign's code is converted back to text, and the result is shown in brackets after the
        // sign. The code has to be trimmed before this step.
        const QString letters =
            QString::fromStdString(m_document.CodeToText(code.toStdString(), true));
        // One call to arg fills all four places in a single pass, so an inserted percent sign is
        // not taken for the start of another place marker. Chained calls would search the inserted
        // text again.
        add(id, tr("<center><h2>The Pro Sign %1 (%2)</h2></center><br><hr color=green><br><h1> "
                   "%3 %4 </h1>")
                    .arg(QString(QChar(ch)), letters, code, ProSignName(ch)));
        Control(id)->setAccessibleDescription(
            tr("The pro sign %1 (%2): %3 %4").arg(QChar(ch), letters, code, ProSignName(ch)));
    }
    for (int id = kFirstDigit; id <= kLastDigit; ++id) {
        const char ch = CQuillonView::CharacterOfButton(id);
        add(id, tr("<center><h2>The Number %1</h2></center><br><hr color=green><br><h1> %2 </h1>")
                    .arg(QString(QChar(ch)), codeOf(ch)));
        Control(id)->setAccessibleDescription(
            tr("The number %1: %2").arg(QChar(ch), codeOf(ch).trimmed()));
    }
}

// Turns 12 points into pixels with the form's vertical resolution: at 96 dots per inch, 12 * 96 /
// 72 = 16. The lower bound of 1 is there because Qt accepts no pixel size of zero. No family is
// named, only the sans-serif hint, so the system picks the face.
void CFormControls::SetCurrentCharacterFont() {
    QFont current;
    current.setStyleHint(QFont::SansSerif);
    current.setPixelSize(
        std::max(1, static_cast<int>(std::lround(12.0 * m_form.logicalDpiY() / 72.0))));
    current.setBold(true);
    current.setItalic(true);
    m_form.m_digiCurrent->setFont(current);
}

void CFormControls::SetButtonIcons() {
    m_btnTextToCode->SetIcon(QIcon(":/res/icon-180.png"), {48, 16}, 10);
    m_btnCodeToText->SetIcon(QIcon(":/res/icon-130.png"), {48, 16}, 10);
    m_form.m_btnListen->SetIcon(QIcon(":/res/icon-131.png"), {32, 32}, 7);
    // Centred because this button has no caption to stand beside; the captioned buttons pass a
    // number here instead.
    m_form.m_btnRecord->SetIcon(QIcon(":/res/icon-183.png"), {32, 32}, CSXButton::kCentred);
    m_btnRandom->SetIcon(QIcon(":/res/icon-181.png"), {32, 32}, 4);
}

void CFormControls::SetDisplayLook() {
    // The same blue as the style sheet of the chosen character buttons in AddCharacterButtons;
    // change the two together.
    m_form.m_digiCurrent->SetBkColor(QColor(152, 180, 253));
    // The first colour is the background less 10 in each channel, 152 to 142 for red. The other
    // displays pass their background colour unchanged.
    m_form.m_digiCurrent->SetColor(QColor(142, 170, 243), QColor(0, 0, 0));
    m_form.m_digiCurrent->SetDigiStyle(CDigiStatic::kStyleSmooth);
    m_form.m_digiCurrent->SetText(QStringLiteral("_"));
    for (CDigiStatic* pDisplay : {m_form.m_digiNext, m_form.m_digiPrevious}) {
        pDisplay->SetBkColor(QColor(0, 255, 0));
        pDisplay->SetColor(QColor(0, 255, 0), QColor(0, 0, 0));
        pDisplay->SetDigiStyle(CDigiStatic::kStyleSegments);
        // CListening::OnPlayNextChar skips empty strings, so the underscore stays until there is a
        // character to show.
        pDisplay->SetText(QStringLiteral("_"));
    }
    m_form.m_digiClock->SetBkColor(QColor(0, 0, 255));
    m_form.m_digiClock->SetColor(QColor(0, 0, 255), QColor(255, 255, 255));
    m_form.m_digiClock->SetDigiStyle(CDigiStatic::kStyleSmooth);
    // Replaces the text Create gave the clock. CListening later writes the estimated or the
    // elapsed time over it.
    m_form.m_digiClock->SetText(QStringLiteral("00:00:00"));
}
