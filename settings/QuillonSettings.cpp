/*
 * Turns the raw numbers and texts of the store into settings the program can use. Whole numbers
 * are read through GetInt, which replaces anything outside the value's range with its default; the
 * seed and the dah:dit ratio are stored as text and go through their own parsers. The setters
 * write what they get without a range check, so the reading side is what keeps bad values out.
 * GetBand gathers the band's values into one structure, and GetBandName compares that structure
 * with the named presets.
 */
#include "settings/QuillonSettings.h"

#include "model/AnsiCodePage.h"

#include <QDir>
#include <QLocale>
#include <cmath>

int CQuillonSettings::GetInt(const char* section, const char* value, int nDefault,
                             SRange range) const {
    const int n =
        m_store.GetProfileInt(QString::fromLatin1(section), QString::fromLatin1(value), nDefault);
    // A number out of range is replaced, not clamped: a stored word rate of 120 reads as 15, not
    // 99. The default itself is not checked, which lets callers pass one outside the range, such
    // as -1 or 0, to mean that nothing usable is stored.
    return range.Contains(n) ? n : nDefault;
}

void CQuillonSettings::SetInt(const char* section, const char* value, int n) {
    m_store.WriteProfileInt(QString::fromLatin1(section), QString::fromLatin1(value), n);
}

int CQuillonSettings::GetWordRate() const {
    return GetInt(kSettings, "WordRate", kDefaultWordRate, kWordRateRange);
}
void CQuillonSettings::SetWordRate(int n) {
    SetInt(kSettings, "WordRate", n);
}
int CQuillonSettings::GetToneMHz() const {
    // The number is in hertz, whatever the name says: the range is 100 to 1800 and the default
    // 1000. The name is the key in users' files, so changing it would lose their stored pitch.
    return GetInt(kUserSettings, "ToneMHz", kDefaultToneHz, kToneRange);
}
void CQuillonSettings::SetToneMHz(int n) {
    SetInt(kUserSettings, "ToneMHz", n);
}
int CQuillonSettings::GetFarnsworthFactor() const {
    return GetInt(kSettings, "FarnsworthFactor", 0, kFarnsworthRange);
}
void CQuillonSettings::SetFarnsworthFactor(int n) {
    SetInt(kSettings, "FarnsworthFactor", n);
}
int CQuillonSettings::GetMute() const {
    return GetInt(kUserSettings, "Mute", 0, kSwitchRange);
}
void CQuillonSettings::SetMute(int n) {
    SetInt(kUserSettings, "Mute", n);
}
int CQuillonSettings::GetSpeech() const {
    return GetInt(kUserSettings, "Speech", 0, kSwitchRange);
}
void CQuillonSettings::SetSpeech(int n) {
    SetInt(kUserSettings, "Speech", n);
}
int CQuillonSettings::GetActor() const {
    return GetInt(kUserSettings, "Actor", 0, kActorRange);
}
int CQuillonSettings::GetSpeechDelay() const {
    return GetInt(kUserSettings, "SpeechDelay", kDefaultSpeechDelay, kSpeechDelayRange);
}
int CQuillonSettings::GetDblSpace() const {
    return GetInt(kUserSettings, "DblSpace", 0, kSwitchRange);
}
void CQuillonSettings::SetDblSpace(int n) {
    SetInt(kUserSettings, "DblSpace", n);
}
int CQuillonSettings::GetNumTog() const {
    return GetInt(kUserSettings, "NumTog", 0, kSwitchRange);
}
void CQuillonSettings::SetNumTog(int n) {
    SetInt(kUserSettings, "NumTog", n);
}
int CQuillonSettings::GetRanProSnTog() const {
    return GetInt(kUserSettings, "RanProSnTog", 0, kSwitchRange);
}
void CQuillonSettings::SetRanProSnTog(int n) {
    SetInt(kUserSettings, "RanProSnTog", n);
}
int CQuillonSettings::GetRandomWordCount() const {
    return GetInt(kSettings, "RandomWordCount", 20, kWordCountRange);
}
void CQuillonSettings::SetRandomWordCount(int n) {
    SetInt(kSettings, "RandomWordCount", n);
}
int CQuillonSettings::GetRandomWordSize() const {
    return GetInt(kSettings, "RandomWordSize", 5, kWordSizeRange);
}
void CQuillonSettings::SetRandomWordSize(int n) {
    SetInt(kSettings, "RandomWordSize", n);
}
bool CQuillonSettings::GetAntimateKey() const {
    // A stored 2 lies outside the switch range and reads as the default 0, so it gives false, not
    // true.
    return GetInt(kUserSettings, "AntimateKey", 0, kSwitchRange) != 0;
}
void CQuillonSettings::SetAntimateKey(bool on) {
    SetInt(kUserSettings, "AntimateKey", on ? 1 : 0);
}

int CQuillonSettings::GetTiming() const {
    // The switch range fits because ETimingChoice has just the values 0 and 1; a third timing
    // would need a wider range here, or it would read back as kTutorTiming. The same holds for
    // GetRecordSource.
    return GetInt(kSound, "Timing", kTutorTiming, kSwitchRange);
}
int CQuillonSettings::GetEffectiveWordRate() const {
    return GetInt(kSound, "EffectiveWordRate", 0, kEffectiveWordRateRange);
}
bool CQuillonSettings::GetShapedKeying() const {
    return GetInt(kSound, "ShapedKeying", 0, kSwitchRange) != 0;
}
int CQuillonSettings::GetRiseTime() const {
    return GetInt(kSound, "RiseTime", kDefaultRiseTime, kRiseTimeRange);
}
int CQuillonSettings::GetLeadIn() const {
    return GetInt(kSound, "LeadIn", 0, kLeadInRange);
}
int CQuillonSettings::GetRecordSource() const {
    return GetInt(kSound, "RecordSource", kRecordInput, kSwitchRange);
}

SBandConditions CQuillonSettings::GetBand() const {
    // Fields that are not read below, such as dWeighting, keep the structure's own defaults.
    SBandConditions band;
    const int preset = GetInt(kBand, "Preset", 0, kBandPresetRange);
    // Preset 0 switches the conditions off, but the other values are still read and filled in.
    band.bEnabled = preset != 0;
    band.dSnrDb = GetInt(kBand, "SnrDb", 10, kSnrRange);
    band.nBandwidthHz = GetInt(kBand, "Bandwidth", 500, kNoiseBandwidthRange);
    // No filter reads as 0, as does a width out of the filter's range.
    band.nFilterHz = GetInt(kBand, "Filter", 0, kFilterRange);
    // The range check limits the number to 0, 1 or 2 before the cast, so the numbers of EQsb must
    // keep to the stored ones.
    band.qsb = static_cast<SBandConditions::EQsb>(GetInt(kBand, "Qsb", 0, kQsbRange));
    band.nQrmStations = GetInt(kBand, "Qrm", 0, kQrmRange);
    band.bQrn = GetInt(kBand, "Qrn", 0, kSwitchRange) != 0;
    band.dDriftHz = GetInt(kBand, "Drift", 0, kDriftRange);
    band.dFistPercent = GetInt(kBand, "Fist", 0, kFistRange);
    // A seed of 0 means none was chosen, so the structure's own seed is left as it is.
    if (const std::uint64_t seed = GetBandSeed(); seed != 0)
        band.seed = seed;
    return band;
}

// Writes seed only on success, so a caller's value survives a bad text. " 42 " gives 42; "+5"
// fails on its first character, and a number above 18446744073709551615 fails in the conversion.
bool CQuillonSettings::ParseSeed(const QString& text, std::uint64_t& seed) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !trimmed[0].isDigit())
        return false; // no sign: toULongLong would take "-1" as the largest seed
    bool ok = false;
    const qulonglong parsed = trimmed.toULongLong(&ok, 10);
    if (ok)
        seed = parsed;
    return ok;
}

std::uint64_t CQuillonSettings::GetBandSeed() const {
    std::uint64_t seed = 0;
    const QString text =
        m_store.GetProfileString(QString::fromLatin1(kBand), QStringLiteral("Seed"), QString());
    // An absent or unreadable seed reads as 0, the same as a stored 0.
    return ParseSeed(text, seed) ? seed : 0;
}

void CQuillonSettings::SetBandSeed(std::uint64_t seed) {
    m_store.WriteProfileString(QString::fromLatin1(kBand), QStringLiteral("Seed"),
                               QString::number(seed));
}

QString CQuillonSettings::GetBandName() const {
    const int preset = GetInt(kBand, "Preset", 0, kBandPresetRange);
    if (preset == 0)
        return {};
    const QString custom = QStringLiteral("Custom");
    if (preset == kCustomBand)
        return custom;
    // The stored values are what is played; a preset's name that they do not match (a file
    // edited by hand, or written by a version with other presets) would misname the run.
    const std::string_view name = SBandConditions::kPresetNames[static_cast<std::size_t>(preset)];
    const std::optional<SBandConditions> values = SBandConditions::Preset(name);
    const SBandConditions played = GetBand();
    // Exact comparison works because the stored side comes from whole numbers; a preset with a
    // fraction in one of those fields would never match and would show as "Custom". The seed is
    // left out, as it does not decide which preset is played.
    if (!values || played.dSnrDb != values->dSnrDb || played.nBandwidthHz != values->nBandwidthHz ||
        played.nFilterHz != values->nFilterHz || played.qsb != values->qsb ||
        played.nQrmStations != values->nQrmStations || played.bQrn != values->bQrn ||
        played.dDriftHz != values->dDriftHz || played.dFistPercent != values->dFistPercent ||
        played.dWeighting != values->dWeighting)
        return custom;
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

int CQuillonSettings::GetPracticeSource() const {
    // The default -1 lies outside the range on purpose: 0 is a real source, so it could not stand
    // for "none stored".
    return GetInt(kPractice, "Source", -1, kPracticeSourceRange);
}
void CQuillonSettings::SetPracticeSource(int n) {
    SetInt(kPractice, "Source", n);
}
int CQuillonSettings::GetPracticeLength() const {
    return GetInt(kPractice, "Length", -1, kPracticeLengthRange);
}
void CQuillonSettings::SetPracticeLength(int n) {
    SetInt(kPractice, "Length", n);
}
int CQuillonSettings::GetPracticeLengthUnit() const {
    return GetInt(kPractice, "LengthUnit", -1, kPracticeLengthUnitRange);
}
void CQuillonSettings::SetPracticeLengthUnit(int n) {
    SetInt(kPractice, "LengthUnit", n);
}
int CQuillonSettings::GetPracticeCharacterWpm(bool koch) const {
    // Koch runs and the other sources keep separate speeds, so starting one kind does not change
    // the other's. The setter must choose between the same two names.
    return GetInt(kPractice, koch ? "KochCharacterWpm" : "CharacterWpm", -1, kPracticeWpmRange);
}
void CQuillonSettings::SetPracticeCharacterWpm(bool koch, int n) {
    SetInt(kPractice, koch ? "KochCharacterWpm" : "CharacterWpm", n);
}
int CQuillonSettings::GetPracticeEffectiveWpm(bool koch) const {
    return GetInt(kPractice, koch ? "KochEffectiveWpm" : "EffectiveWpm", -1, kPracticeWpmRange);
}
void CQuillonSettings::SetPracticeEffectiveWpm(bool koch, int n) {
    SetInt(kPractice, koch ? "KochEffectiveWpm" : "EffectiveWpm", n);
}

int CQuillonSettings::GetKeyInput() const {
    return GetInt(kKey, "Input", kKeyboardInput, kKeyInputRange);
}
void CQuillonSettings::SetKeyInput(int n) {
    SetInt(kKey, "Input", n);
}
QString CQuillonSettings::GetMidiKeyPort() const {
    return m_store.GetProfileString(QString::fromLatin1(kKey), QStringLiteral("MidiPort"), {});
}
void CQuillonSettings::SetMidiKeyPort(const QString& name) {
    m_store.WriteProfileString(QString::fromLatin1(kKey), QStringLiteral("MidiPort"), name);
}
QString CQuillonSettings::GetSerialKeyDevice() const {
    return m_store.GetProfileString(QString::fromLatin1(kKey), QStringLiteral("SerialDevice"), {});
}
void CQuillonSettings::SetSerialKeyDevice(const QString& path) {
    m_store.WriteProfileString(QString::fromLatin1(kKey), QStringLiteral("SerialDevice"), path);
}
bool CQuillonSettings::GetPaddleSwap() const {
    return GetInt(kKey, "PaddleSwap", 0, kSwitchRange) != 0;
}
void CQuillonSettings::SetPaddleSwap(bool swap) {
    SetInt(kKey, "PaddleSwap", swap ? 1 : 0);
}
int CQuillonSettings::GetKeyerMode() const {
    return GetInt(kKey, "KeyerMode", kIambicBKeyer, kKeyerModeRange);
}
void CQuillonSettings::SetKeyerMode(int n) {
    SetInt(kKey, "KeyerMode", n);
}
int CQuillonSettings::GetKeyWeight() const {
    return GetInt(kKey, "Weight", kDefaultKeyWeight, kKeyWeightRange);
}
void CQuillonSettings::SetKeyWeight(int n) {
    SetInt(kKey, "Weight", n);
}

// Leaves ratio untouched when it returns false.
bool CQuillonSettings::ParseDahDitRatio(const QString& text, double& ratio) {
    QString trimmed = text.trimmed();
    // The C locale reads a point as the decimal mark, so "3,5" becomes "3.5" first. A text with
    // both marks, such as "1,000.5", ends up with two points and is refused.
    trimmed.replace(u',', u'.');
    bool ok = false;
    const double parsed = QLocale::c().toDouble(trimmed, &ok);
    // The conversion accepts "nan", which would pass the range check below, since both comparisons
    // are false for it.
    if (!ok || !std::isfinite(parsed))
        return false;
    // Rounding comes before the range check, so 1.996 becomes 2.00 and is accepted, while 4.506
    // becomes 4.51 and is refused.
    const double hundredths = std::round(parsed * 100) / 100;
    if (hundredths < kMinDahDitRatio || hundredths > kMaxDahDitRatio)
        return false;
    ratio = hundredths;
    return true;
}

QString CQuillonSettings::FormatDahDitRatio(double ratio) {
    const double tenths = std::round(ratio * 10) / 10;
    // The small tolerance absorbs binary rounding. 3.0 equals its tenths and is written "3.0";
    // 3.25 rounds to 3.3, differs by 0.05 and is written "3.25".
    const bool oneDecimal = std::abs(tenths - ratio) < 1e-9;
    return QString::number(ratio, 'f', oneDecimal ? 1 : 2);
}

double CQuillonSettings::GetDahDitRatio() const {
    double ratio = kDefaultDahDitRatio;
    const QString text = m_store.GetProfileString(QString::fromLatin1(kKey),
                                                  QStringLiteral("DahDitRatio"), QString());
    return ParseDahDitRatio(text, ratio) ? ratio : kDefaultDahDitRatio;
}
void CQuillonSettings::SetDahDitRatio(double ratio) {
    // The text is written with a decimal point whatever the user's locale, so ParseDahDitRatio
    // reads it back the same.
    m_store.WriteProfileString(QString::fromLatin1(kKey), QStringLiteral("DahDitRatio"),
                               FormatDahDitRatio(ratio));
}

QString CQuillonSettings::LetterValueName(char c) {
    // The single byte is converted from the ANSI code page to Unicode, so letters beyond ASCII get
    // a proper name. The view has length 1 because c has no terminator. 'A' gives "Letter_A".
    return QStringLiteral("Letter_") + CAnsiCodePage::ToUnicode(std::string_view(&c, 1));
}

int CQuillonSettings::GetLetter(char c) const {
    // GetInt takes its names as Latin-1 literals, but this one is already a Unicode QString, so
    // the store is read directly and the range check is repeated here.
    const int n = m_store.GetProfileInt(QString::fromLatin1(kSettings), LetterValueName(c), 0);
    return kSwitchRange.Contains(n) ? n : 0;
}

void CQuillonSettings::SetLetter(char c, int n) {
    m_store.WriteProfileInt(QString::fromLatin1(kSettings), LetterValueName(c), n);
}

QString CQuillonSettings::DefaultWaveFilePath() {
    // The slash is added because homePath returns the folder without one: "/home/user" becomes
    // "/home/user/".
    return QDir::homePath() + u'/';
}

QString CQuillonSettings::GetWaveFileName() const {
    return m_store.GetProfileString(QString::fromLatin1(kWaveFile), QStringLiteral("Name"),
                                    QStringLiteral("Test01.wav"));
}

QString CQuillonSettings::GetWaveFilePath() const {
    return m_store.GetProfileString(QString::fromLatin1(kWaveFile), QStringLiteral("Path"),
                                    DefaultWaveFilePath());
}

int CQuillonSettings::GetWaveFileRemember() const {
    return GetInt(kWaveFile, "Remember", 0, kSwitchRange);
}

void CQuillonSettings::SetWaveFile(const QString& name, const QString& path, int remember) {
    const QString section = QString::fromLatin1(kWaveFile);
    // These are three separate writes, and a store on disk syncs after each one unless the caller
    // holds a CSettingsBatch around the call.
    m_store.WriteProfileString(section, QStringLiteral("Name"), name);
    m_store.WriteProfileString(section, QStringLiteral("Path"), path);
    m_store.WriteProfileInt(section, QStringLiteral("Remember"), remember);
}

void CQuillonSettings::SetWaveFilePath(const QString& path) {
    // Changes the folder alone; the stored name and remember flag stay as they were.
    m_store.WriteProfileString(QString::fromLatin1(kWaveFile), QStringLiteral("Path"), path);
}
