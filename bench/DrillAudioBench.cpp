// Writes drill audio of 500 items (each character of Koch lesson 10 and call signs of the
// world, taking turns) into an MP3 at 48000 Hz, the code at 20 wpm with 5 ms edges, the
// answer spoken, the code once again and a pause of a second, and says how long the count
// of its length and the writing took, how many times faster than real time that is, and
// the process's peak resident memory:
//   quillon_drill_audio_bench [FOLDER] [ITEMS] [FORMAT]   (temporary folder, 500, mp3)
#include "export/AudioExport.h"
#include "export/AudioFileFormat.h"
#include "export/DrillAudioSource.h"
#include "model/KochCourse.h"
#include "model/WorldCallSigns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const int count = argc > 2 ? std::atoi(argv[2]) : 500;
    const QString extension = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("mp3");
    QTemporaryDir dir(QDir(folder).filePath("quillon-drill-XXXXXX"));
    if (!dir.isValid() || count < 1) {
        std::fprintf(stderr, "usage: quillon_drill_audio_bench [FOLDER] [ITEMS] [FORMAT]\n");
        return 2;
    }
    SDrillAudioOptions drill;
    drill.keying.timing = ETiming::Standard;
    drill.keying.nWpm = 20;
    drill.keying.nToneHz = 600;
    drill.keying.dRiseMs = 5;
    drill.keying.nSampleRate = 48000;
    const std::string characters = CKochCourse().Characters(10);
    CWorldCallSigns calls(10);
    for (int i = 0; i < count; ++i)
        drill.items.push_back(i % 2 == 0 ? std::string(1, characters[(i / 2) % characters.size()])
                                         : calls.Next());

    const long before = PeakKiB();
    QElapsedTimer timer;
    timer.start();
    std::string error;
    std::unique_ptr<CDrillAudioSource> pSource = CDrillAudioSource::Make(drill, error);
    if (!pSource) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const double countSeconds = timer.nsecsElapsed() / 1e9;
    const QString path = dir.filePath("drill." + extension);
    SExportOptions options;
    QString why;
    if (!CAudioFileFormat::FromPath(path, options.eFormat, why)) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 2;
    }
    const SExportResult result = CAudioExport::Export(*pSource, path, options);
    if (!result.Ok()) {
        std::fprintf(stderr, "%s\n", result.strMessage.toLocal8Bit().constData());
        return 1;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double soundSeconds = static_cast<double>(pSource->TotalFrames()) / 48000;
    std::printf("%d items, %.0f s of sound (%.1f min) into %s of %.1f MB\n", count, soundSeconds,
                soundSeconds / 60, qPrintable(extension),
                QFileInfo(path).size() / (1024.0 * 1024.0));
    std::printf("counting the length %.2f s, all %.2f s, %.0fx real time\n", countSeconds, seconds,
                soundSeconds / seconds);
    std::printf("peak resident memory %.1f MiB (%.1f MiB before the drill)\n", PeakKiB() / 1024.0,
                before / 1024.0);
    return 0;
}
