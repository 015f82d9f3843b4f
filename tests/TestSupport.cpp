/*
 * Gives the tests their shared helpers: file and hex input, an offscreen screen set-up, checks on
 * practice texts, access to the sound volume through pactl, and a named pipe that cannot block a
 * test forever. File helpers throw on failure, while the volume and screen helpers report it by
 * return value. The pipe runs a helper thread from constructor to destructor, sharing a stop flag
 * guarded by a mutex and an atomic released flag.
 */
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

QByteArray Hex(const char* pairs) {
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, so a test does not go on with a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool UseOffscreenDesktop(const QString& folder) {
    const QString screens = folder + QStringLiteral("/screens.json");
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920,)"
                   R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                   R"( "dpr": 1}]})") < 0)
        return false;
    // Closing flushes the buffered text to disk before the variable points Qt at the file.
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    return true;
}

QString TestDataPath(const char* name) {
    return QStringLiteral(QUILLON_TEST_DATA "/") + QString::fromUtf8(name);
}

// The first letter decides how the second is judged: "AB1CD" gives "AX9XX", but "AM1C" gives
// "A?9X" because M lies past L. An empty sign gives an empty shape.
std::string CallSignShape(const std::string& sign) {
    std::string shape;
    for (std::size_t i = 0; i < sign.size(); ++i) {
        const char ch = sign[i];
        if (i == 0)
            shape += ch == 'A' ? 'A' : (ch == 'K' || ch == 'W' || ch == 'N') ? 'K' : '?';
        else if (ch >= '0' && ch <= '9')
            shape += '9';
        else if (ch >= 'A' && ch <= 'Z' && !(i == 1 && sign[0] == 'A' && ch > 'L'))
            shape += 'X';
        else
            shape += '?';
    }
    return shape;
}

bool IsCallSignShape(const std::string& shape) {
    static const std::set<std::string> kShapes = {"K9X",    "K9XX", "KX9X",  "K9XXX", "KX9XX",
                                                  "KX9XXX", "AX9X", "AX9XX", "AX9XXX"};
    // No listed shape holds a ?, so one unexpected character is enough to reject a sign.
    return kShapes.contains(shape);
}

std::vector<std::string> PracticeWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        // Each blank closes a word, so two in a row yield an empty one.
        if (ch == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    EXPECT_EQ(word, "") << "a practice text ends with a blank";
    return words;
}

long SinkVolume() {
    QProcess pactl;
    pactl.start("pactl", {"get-sink-volume", "@DEFAULT_SINK@"});
    pactl.waitForFinished(5000);
    // Takes the first number followed by " /": "32768 /  50%" gives 32768. Without output there is
    // no match, hence -1.
    const auto match = QRegularExpression(R"((\d+) /)").match(pactl.readAllStandardOutput());
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

void SetSinkVolume(long volume) {
    QProcess::execute("pactl", {"set-sink-volume", "@DEFAULT_SINK@", QString::number(volume)});
}

CTestFifo::CTestFifo(QString path, std::chrono::milliseconds deadline)
    : m_strPath(std::move(path)) {
    m_bCreated = ::mkfifo(QFile::encodeName(m_strPath).constData(), 0600) == 0;
    if (!m_bCreated)
        return;
    m_helper = std::thread([this, deadline] {
        std::unique_lock lock(m_mutex);
        // True means the destructor came before the deadline, so the pipe is never touched and
        // Released stays false.
        if (m_wake.wait_for(lock, deadline, [this] { return m_bStop; }))
            return;
        while (!m_bStop) {
            // The lock is dropped while the pipe is opened, so the destructor can set the stop
            // flag meanwhile.
            lock.unlock();
            Release();
            lock.lock();
            m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_bStop; });
        }
    });
}

CTestFifo::~CTestFifo() {
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // No thread was started if the pipe could not be created, and a path that already existed is
    // then left in place.
    if (m_helper.joinable())
        m_helper.join();
    if (m_bCreated)
        QFile::remove(m_strPath);
}

void CTestFifo::Release() {
    const QByteArray native = QFile::encodeName(m_strPath);
    // A read end lets a waiting writer open; a write end, opened only while a reader
    // waits, lets the reader open and then read the end of the data.
    const int reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0 || reader >= 0)
        m_bReleased = true;
    if (writer >= 0)
        ::close(writer);
    if (reader >= 0)
        ::close(reader);
}

bool CTestFifo::IsFifo() const {
    struct stat status {};
    // lstat does not follow links, so a symbolic link to a pipe gives false, as does a missing
    // path.
    return ::lstat(QFile::encodeName(m_strPath).constData(), &status) == 0 &&
           S_ISFIFO(status.st_mode);
}
