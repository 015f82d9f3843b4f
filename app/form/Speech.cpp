#include "app/form/Speech.h"

#include "app/common/FormGlobals.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "sound/wave/Wave.h"
#include "sound/wave/WaveFileError.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <functional>

CSpeech::CSpeech(CQuillonView& form, CQuillonDoc& document)
    : m_form(form), m_document(document), m_pClipPlayer(form.m_services.clipPlayer()) {}

CQuillonSettings& CSpeech::Settings() const {
    return m_document.Settings();
}

QString CSpeech::ClipName(char letter, int actor) {
    const char upper =
        (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper < 'A' || upper > 'Z')
        return {};
    const int base = (actor >= 1 && actor <= 8) ? 36 + 26 * (actor - 1) : 0;
    return QStringLiteral(":/voices/%1.wav").arg(134 + base + (upper - 'A'));
}

bool CSpeech::LetterClip(char letter, int actor, std::vector<std::int16_t>& samples, int& rate) {
    const QString name = ClipName(letter, actor);
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    CWave wave;
    try {
        wave.LoadFrom(file, name);
    } catch (const CWaveFileError&) {
        return false;
    }
    const SWaveFormat& format = wave.GetFormat();
    if (format.nChannels != 1 || format.wBitsPerSample != 16)
        return false;
    const auto* pSamples = reinterpret_cast<const std::int16_t*>(wave.GetBuffer());
    samples.assign(pSamples, pSamples + wave.GetNumSamples());
    rate = static_cast<int>(format.nSamplesPerSec);
    return true;
}

QString CSpeech::SpokenClip(const std::string& character) const {
    const QString name =
        character.size() == 1 ? ClipName(character[0], Settings().GetActor()) : QString();
    const bool speaking = (g_bSoundOn && m_form.m_bSpeech != 0) || m_form.m_bSpeech == 2;
    if (name.isEmpty() || m_form.m_sliderWordRate->value() >= 25 || !speaking)
        return {};
    return name;
}

void CSpeech::PlayClip(const QString& name) {
    QFile clip(name);
    m_pClipPlayer->Play(clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray());
}

void CSpeech::SpeakCharacter(const std::string& character) {
    const QString name = SpokenClip(character);
    if (name.isEmpty())
        return;
    QThread::msleep(static_cast<unsigned long>(std::max(0, Settings().GetSpeechDelay())));
    PlayClip(name);
}

namespace {

// While the voice reads the text back the window repaints and the clips play, but the
// window takes no input except Esc, which ends the reading after the current letter. A
// request to close the window ends it the same way; the window closes on the next one.
class CReadBackKeys : public QObject {
public:
    bool m_bEscape = false;

    // Lets the window live for a while; true once the condition holds, if one is given.
    bool Wait(int ms, const std::function<bool()>& until = {}) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!(until && until()) && elapsed.elapsed() < ms) {
            QEventLoop loop;
            QTimer::singleShot(std::clamp<qint64>(ms - elapsed.elapsed(), 0, until ? 10 : ms),
                               &loop, &QEventLoop::quit);
            loop.exec();
        }
        return until && until();
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
                m_bEscape = true;
            return true;
        case QEvent::Close:
            if (!pEvent->spontaneous())
                return QObject::eventFilter(pWatched, pEvent);
            m_bEscape = true;
            pEvent->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            return true;
        default:
            return QObject::eventFilter(pWatched, pEvent);
        }
    }
};

} // namespace

void CSpeech::OnReadBack() {
    // The learner checks the copy just typed: the text read is the one on screen, so the
    // box is taken first, and a field that does not hold a usable number stops the command
    // with its message, as it stops Listen.
    if (!m_form.UpdateData(true) || m_form.m_bMute)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::string text = m_form.m_strText;
    std::erase_if(text, [](char ch) { return ch == '\r' || ch == '\n'; });
    const int speech = m_form.m_bSpeech;
    m_form.m_bSpeech = 2;
    CReadBackKeys keys;
    qApp->installEventFilter(&keys);
    // Each letter is heard to its end before the pause that follows it, however long the
    // sound server takes to start it, so that no letter cuts off the one before.
    constexpr int kClipDeadlineMs = 5000;
    for (char ch : text) {
        if (ch == ' ') {
            keys.Wait(125);
        } else if (const QString clip = SpokenClip(std::string(1, ch)); !clip.isEmpty()) {
            keys.Wait(std::max(0, Settings().GetSpeechDelay()));
            PlayClip(clip);
            keys.Wait(kClipDeadlineMs, [this] { return !m_pClipPlayer->IsPlaying(); });
        }
        if (keys.m_bEscape)
            break;
        keys.Wait(350);
    }
    qApp->removeEventFilter(&keys);
    m_form.m_bSpeech = speech;
    QGuiApplication::restoreOverrideCursor();
}

void CSpeech::OnMute() {
    g_bSoundOn = m_form.m_bMute != 0;
    m_form.m_bMute = m_form.m_bMute ? 0 : 1;
    m_form.UpdateData(false);
    Settings().SetMute(m_form.m_bMute);
}

void CSpeech::OnSpeech() {
    m_form.UpdateData(true);
    Settings().SetSpeech(m_form.m_bSpeech);
}

void CSpeech::LoadSwitches() {
    m_form.m_bMute = Settings().GetMute();
    m_form.m_bSpeech = Settings().GetSpeech();
    g_bSoundOn = m_form.m_bMute == 0;
}
