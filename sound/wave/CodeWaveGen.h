#pragma once

#include "sound/WaveFormat.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

class INotifyTarget;
class IProgressStep;
class IWaveFormatQuery;

// Writes the Morse code of a text into a WAV file: 11025 Hz, 16-bit mono, built from
// 64-byte tone and silent blocks, with an 18-byte format chunk. Runs on the calling thread.
class CCodeWaveGen {
public:
    static constexpr std::size_t kBlockBytes = 64;

    enum class EResult {
        Written,       // the file is on disk
        FormatRefused, // the input device refused the format: no file, nothing to show
        WriteFailed    // the file could not be created or written: GetLastError() says why
    };

    // The folder a file is written into until SetFolder names another; the caller's
    // default, since where recordings go is the settings' business.
    explicit CCodeWaveGen(QString folder = QString());
    virtual ~CCodeWaveGen();

    void SetText(std::string_view text);
    void SetWPM(int wordsPerMinute) { m_nWPM = wordsPerMinute; }
    void SetTone(int hz) { m_nTone = hz; }
    void SetFarnsworth(int farnsworth) { m_nFarnsworth = farnsworth; }
    void SetFileName(const QString& name) { m_strFileName = name; }
    // The folder is joined to the name as it is, so it ends with its separator.
    void SetFolder(const QString& folder) { m_strFolder = folder; }
    void SetProgress(IProgressStep* pProgress) { m_pProgress = pProgress; }
    void SetNotifyWnd(INotifyTarget* pNotify) { m_pNotify = pNotify; }
    void SetFormatQuery(IWaveFormatQuery* pQuery) { m_pFormatQuery = pQuery; }

    // Builds the whole file in memory, writes it (replacing an existing file, never
    // leaving a partial one) and posts the end-of-work message unless the format was refused.
    EResult Generate();
    const QString& GetLastError() const { return m_strLastError; }
    QString GetPath() const { return m_strFolder + m_strFileName; }

    // The file's bytes for the current values; steps the progress bar once per character.
    QByteArray BuildFile();

    static int GetBlocksPerDot(float dotSeconds);
    // The number of blocks the schedule gives one byte.
    static std::uint64_t CountCharacterBlocks(unsigned char c, int blocksPerDot, int farnsworth);
    // Appends the blocks of c at position (a byte offset) and returns the new position;
    // steps the progress bar after the character gap.
    std::size_t WriteCharacterBlocks(std::uint8_t* pBuffer, std::size_t position, unsigned char c,
                                     int blocksPerDot);

private:
    SWaveFormat BuildWaveFormat();

    INotifyTarget* m_pNotify = nullptr;
    IProgressStep* m_pProgress = nullptr;
    int m_nFarnsworth = 0;
    std::string m_strText;
    int m_nTone = 350;
    QString m_strFolder;
    QString m_strFileName = QStringLiteral("Recording.wav");
    int m_nWPM = 12;
    std::uint32_t m_nAvgBytesPerSec = 22050;
    std::uint16_t m_nBlockAlign = 2;
    std::uint32_t m_nSamplesPerSec = 11025;
    std::uint16_t m_wBitsPerSample = 16;
    std::uint16_t m_nChannels = 1;
    std::uint16_t m_wFormatTag = 1;
    IWaveFormatQuery* m_pFormatQuery = nullptr;
    QString m_strLastError;
};
