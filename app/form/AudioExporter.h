#pragma once

#include "export/AudioExport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class CQuillonDoc;
class ISampleSource;
class CQuillonSettings;
class CQuillonView;
class IFileChooser;
class IFormHost;
class QProgressDialog;

// Export Audio: the code of the text as Listen sounds it, in the Sound page's timing and
// edges at the form's speed and pitch, written to a WAV, FLAC, Ogg or MP3 file the user
// chooses. The file is written on a thread of its own while a progress window with Cancel
// shows how far it is; the form stays usable. A failure is shown and leaves no file.
// Export Drill Audio writes the items of a small dialog the same way: each item's code in
// the same keying, its answer spoken and its code again.
class CAudioExporter : public QObject {
    Q_OBJECT
public:
    static constexpr int kSampleRate = 48000;

    CAudioExporter(CQuillonView& form, CQuillonDoc& document, IFileChooser& fileChooser,
                   IFormHost& host);
    // A running export is cancelled and waited for: it leaves no file.
    ~CAudioExporter() override;

    void OnExportAudio();
    void OnExportDrillAudio();
    bool IsExporting() const { return m_worker.joinable(); }
    // Asks the running export to stop, as its Cancel button does.
    void Cancel() { m_bCancel = true; }

signals:
    // The export has ended: written, cancelled or failed (after its message).
    void Finished(bool written);

private:
    // Makes the sound on the export's thread, where it may take a while (the drill's speech);
    // null with the reason when it cannot be made.
    using FMakeSource = std::function<std::shared_ptr<ISampleSource>(QString& error)>;

    QString ChooseFile(const QString& title, const QString& name);
    // The export into path on a thread of its own, with the progress window titled so.
    void Start(const QString& title, const QString& path, SExportOptions options, FMakeSource make);
    void OnWorkerDone();
    void ShowProgress();
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFileChooser& m_fileChooser;
    IFormHost& m_host;

    std::thread m_worker;
    std::atomic<bool> m_bCancel{false};
    std::atomic<std::uint64_t> m_nFramesDone{0};
    std::atomic<std::uint64_t> m_nTotalFrames{0};
    SExportResult m_result; // the worker's, read once it has been joined
    QString m_strPath;
    QString m_strSeed; // the band's seed when it was drawn for this export
    QPointer<QProgressDialog> m_pProgress;
    QTimer m_progressTimer;
};
