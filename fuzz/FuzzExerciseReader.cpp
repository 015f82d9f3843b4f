// Feeds arbitrary bytes to the exercise reader. Besides crashes, hangs and huge
// allocations (caught by libFuzzer and the sanitizers) it checks that:
// - a read either gives an exercise with no error, or an error with no exercise;
// - the strings never hold more characters than the bytes they came from;
// - an exercise that was read, written again and read back is the same exercise,
//   and the second read ends exactly at the end of what was written.

#include "exercise/ExerciseFile.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "exercise reader: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&input);
    device.open(QIODevice::ReadOnly);
    const CExerciseFile::SReadResult result = CExerciseFile::Read(device);

    Check(result.exercise.has_value() == result.strError.isEmpty(),
          "an exercise comes with an error, or neither comes");
    if (!result.exercise)
        return 0;
    const SExercise& exercise = *result.exercise;
    Check(exercise.strText.size() + exercise.strCode.size() <= size,
          "the strings are longer than the input");

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    Check(CExerciseFile::Write(out, exercise), "writing to a memory buffer failed");
    out.close();

    QBuffer back(&written);
    back.open(QIODevice::ReadOnly);
    const CExerciseFile::SReadResult again = CExerciseFile::Read(back);
    Check(again.exercise.has_value() && again.strError.isEmpty(),
          "a written exercise does not read back");
    Check(*again.exercise == exercise, "a written exercise reads back different");
    Check(back.atEnd(), "reading a written exercise leaves bytes over");
    return 0;
}
