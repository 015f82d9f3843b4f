#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CQuillonApp;
class ISettingsStore;

// The tutor as the window benchmarks run it: the real program on Qt's offscreen platform,
// its settings and data in private folders, the real sound output, messages on standard
// error rather than in boxes nobody answers.
class CBenchTutor {
public:
    using Clock = std::chrono::steady_clock;

    CBenchTutor(int& argc, char** argv);
    ~CBenchTutor();

    // Writes the presets into the user's settings, then starts the main window; empty when
    // it runs, else what went wrong.
    std::string Start(const std::function<void(ISettingsStore&)>& presets);
    CMainFrame& Frame() const;

    static double Milliseconds(Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }
    // Runs the window's events, a step of stepMs at a time, until done() holds; false at the
    // deadline.
    template <typename Done>
    static bool RunUntil(Done done, Clock::duration timeout, int stepMs = 5) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline)
                return false;
            QTest::qWait(stepMs);
        }
        return true;
    }
    // "  WHAT min M ms, median M ms, max M ms" for figures that are not empty.
    static void Print(const char* what, std::vector<double> figures);

private:
    QTemporaryDir m_configHome, m_dataHome, m_platformHome;
    bool m_bFolders = false;
    std::unique_ptr<QApplication> m_pApplication;
    std::unique_ptr<ISettingsStore> m_pStore;
    std::unique_ptr<CQuillonApp> m_pQuillon;
};
